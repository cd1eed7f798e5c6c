// The Double Play stage that plays a song of the song table and asks for
// its title among four. The song stops when the stage ends, however it ends.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "games/music/double_play/dpl_game.h"
#include "games/music/frame/song_question.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace ostrel::DoublePlay {

class DPLSSong : public Behaviour<DPLSSong, "DPLSSong"> {
public:
    static constexpr int kOptions = 4;
    Ref<DPLGame> myManager;
    Ref<audio::AudioSource> mPlayer;
    std::array<Ref<ui::Text>, kOptions> titleTexts;
    SongOrder order;  // the play order over the song table, made at the first question
    SongLoader loader = packagedSongs();
    int askedSong = -1, rightPos = 0;

    void MakeAQuestion();
    void UserAnswer(int pid);
    void StopPlay();

    template <class F>
    void fields(F& f) {
        f.field("askedSong", askedSong);
        f.field("rightPos", rightPos);
        f.refs(myManager, mPlayer, titleTexts);
    }

private:
    const std::shared_ptr<audio::Clip>& clipOf(int song);
    std::vector<std::shared_ptr<audio::Clip>> clips_;  // loaded on first use, kept for the scene
    std::vector<int> others_;                          // every song, shuffled for the wrong titles
};

}  // namespace ostrel::DoublePlay
