// Wheel Of Song's song side: the round's question, the listening (the
// wheel's seconds of the song from a random point of its first ten seconds,
// the play button emptying as they run) and the answer panel's container.
#pragma once
#include <memory>

#include "games/music/frame/ans_options.h"
#include "games/music/frame/song_question.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel {

class WHLib : public Behaviour<WHLib, "WHLib"> {
public:
    static constexpr float kOpening = 10;  // seconds of song a listening may start in

    SongOrder order;  // libNames, rdArray and qCount
    int correctChoice = 0;
    int askedSong = -1;
    Ref<AnsOptions> optionsManager;  // "_OptionsManager"
    Ref<audio::AudioSource> mPlayer;
    float playTime = 0;              // seconds of listening
    double endTimePlay = 0;          // engine seconds
    double startedAt = -1;           // where the listening started in the song, seconds
    bool mPlaying = false;
    bool listened = false;           // the play button was used this round
    Ref<GameObject> listenning;      // "_Listenning"
    Ref<ui::Text> txtPrepListen;
    Ref<ui::Image> plButton;         // "_PLButton": the play button's fill
    Ref<ui::Button> plButtonButton;
    Ref<GameObject> answers;         // "_Answers"

    void callSetUp();
    void callPrepNext();
    void callShowListen(int sc);
    void callToPlay();
    void update() override;

    template <class F>
    void fields(F& f) {
        f.field("qCount", order.qCount);
        f.field("askedSong", askedSong);
        f.field("playTime", playTime);
        f.field("mPlaying", mPlaying);
        f.computed("startedAt", [this] { return std::to_string(startedAt); });
        f.refs(optionsManager, mPlayer, listenning, txtPrepListen, plButton, plButtonButton, answers);
    }

private:
    Task showAnswers();
    std::shared_ptr<audio::Clip> song_;
};

}  // namespace ostrel
