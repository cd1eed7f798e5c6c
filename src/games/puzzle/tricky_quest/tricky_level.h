// The root of a Tricky Quest level: the one contact between the level's
// wiring and the controller. Blocks report success with CompleteTheRound
// and wrong moves with AWrongAction; the controller (re)starts the level
// with CallMeToStart.
#pragma once
#include "games/puzzle/tricky_quest/tk_event.h"
#include "platform/engine/engine.h"

namespace ostrel {

class TrickyControl;

class TrickyLevel : public Behaviour<TrickyLevel, "TrickyLevel"> {
public:
    Ref<TrickyControl> tControl;   // set when the level is placed
    TrickyQuestUtils::TKEvent evWhenStart;     // every start: pieces back to their start
    TrickyQuestUtils::TKEvent evWhenComplete;  // once, when solved
    bool stillPlaying = false;
    Ref<GameObject> mySolution;    // optional; without it the level sells no help

    // Solved: the controller hears of it after withDelay seconds. Only the
    // first call of a start counts.
    void CompleteTheRound(float withDelay);
    // A wrong move costs a life while the level is being played.
    void AWrongAction();
    void CallMeToStart();

    template <class F>
    void fields(F& f) {
        f.field("stillPlaying", stillPlaying);
        f.refs(mySolution);
    }

private:
    Task reportSolved(float withDelay);
};

}  // namespace ostrel
