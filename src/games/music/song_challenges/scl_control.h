// Song Challenges (game 38): one round per listening challenge (six). Each
// round the player picks a challenge not used yet, hears the round's song
// in that challenge's way (SCLListen) and names it on the answer panel; the
// quicker the answer, the bigger the bonus it scores. A wrong answer ends
// the game, and so does the sixth round.
//
// SCLControl is the scene controller (object "SCLControl").
#pragma once
#include <array>

#include "games/music/frame/ans_options.h"
#include "games/music/frame/song_question.h"
#include "games/music/song_challenges/scl_listen.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel {

enum class SCLState { Ready, Choosing, Listening, Answering, Revealing, Over };
const char* nameOf(SCLState s);

class SCLControl : public Behaviour<SCLControl, "SCLControl"> {
public:
    static constexpr int kKinds = SCLListen::kKinds;
    static constexpr float fullTimeBonus = 10;  // "_FullTimeBonus", seconds
    static constexpr float kRevealSeconds = 3;

    SCLState currentState = SCLState::Ready;
    SongOrder order;  // rdArray and qCount
    int roundCount = 0;
    int score = 0;    // "_SCORE"
    int askedSong = -1;
    std::array<Ref<ui::Button>, kKinds> challOBJs;  // "AChallengePick(k)"
    std::array<bool, kKinds> avaiChallenges{};
    int bonusPoint = 0;           // "_BonusPoint"
    double endTimeBonus = 0;      // "_EndTimeBonus", engine seconds
    bool countingDownBonus = false;
    Ref<ui::Image> fillBonus;     // "_FillBonus"
    Ref<ui::Text> txtBonusPoint, roundTxt, txtScore;  // roundTxt: "_RoundTxt"
    Ref<AnsOptions> optionsManager;   // "_OptionsManager"
    Ref<SCLListen> listenManager;     // "_ListenManager"
    Ref<GameObject> pregame, playUI, over, roundIntro, roundPlay, answerContainer;

    void start() override;
    void update() override;

    void PrepareANewGame();
    void AChallengePick(int uPick);
    void UserAnswer(bool crr);
    void FinishedListenning();

    template <class F>
    void fields(F& f) {
        f.field("currentState", currentState);
        f.field("roundCount", roundCount);
        f.field("_SCORE", score);
        f.field("_BonusPoint", bonusPoint);
        f.field("qCount", order.qCount);
        f.field("askedSong", askedSong);
        f.refs(challOBJs, fillBonus, txtBonusPoint, roundTxt, txtScore, optionsManager, listenManager, pregame,
               playUI, over, roundIntro, roundPlay, answerContainer);
    }

private:
    void hidePlayParts();
    void CallANewRound();
    void showBonus(double left);
    Task reveal(bool crr);
    Task MakeGameOver();
    SequenceId sequence_ = 0;
};

}  // namespace ostrel
