// The song challenge of Song Marathon: a song of the table, played from its
// start or backwards from 9 s, and its title to find among the options. The
// position in the shuffled order moves on only with an answer, so a song
// whose time ran out is asked again next time.
#pragma once
#include <memory>

#include "games/music/frame/song_question.h"
#include "games/music/song_marathon/mtm_question.h"
#include "platform/audio/audio_source.h"

namespace ostrel {

class MTMSong : public Behaviour<MTMSong, "MTMSong"> {
public:
    static constexpr double kBackwardsFrom = 9.0;

    MTMQuestionDisplay display;
    SongOrder order;      // the shuffled song table and the position in it
    bool imSongNormal = true;
    int askedSong = -1;
    Ref<audio::AudioSource> mPlayer;
    SongLoader loadSong;  // the packaged clips unless a test sets it

    void awake() override;
    void CallTheQuestion(bool sNormal);
    void UserAnwer(int uPick);
    void onTimeUp();

    template <class F>
    void fields(F& f) {
        display.fields(f);
        f.field("imSongNormal", imSongNormal);
        f.field("askedSong", askedSong);
        f.field("position", order.qCount);
        f.refs(mPlayer);
    }

private:
    bool prepared_ = false;
    SequenceId reveal_ = 0;
};

}  // namespace ostrel
