// The part of every Double Play stage that the frame talks to: the stage's
// countdown, what the end of the countdown means, the half it runs in, the
// decor tinted with that half's colour, and the one way a stage ends.
//
// A stage component (dpl_stages.h) sits beside it on the stage object; the
// scene wires `playEvent` to the stage's start operation and `stopEvent` to
// what the stage must undo when it ends (a song, a pending reveal, a run).
#pragma once
#include <functional>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel::DoublePlay {

class DPLControl;

class DPLGame : public Behaviour<DPLGame, "DPLGame"> {
public:
    DPLControl* mainControl = nullptr;  // the frame; it lives as long as the scene
    float myDuration = 8;        // seconds of the stage's countdown
    bool timeUpIsFail = true;    // the end of the countdown loses (true) or wins
    int myCTNID = -1;            // the half the stage runs in
    std::function<void()> playEvent;  // the stage's start operation
    std::function<void()> stopEvent;  // the stage's clean-up when it ends
    std::vector<Ref<ui::Image>> decorImages;  // "_DecorImages"
    std::vector<Ref<ui::Text>> decorTexts;    // "_DecorTexts"

    void awake() override;

    // Raises the start event; the stage runs until it ends once.
    void CallStart();
    void WhenSuccess();
    void WhenFail();
    void onTimeUp();
    void ShowYourDecor(Color theCOL);
    // Stops a running stage without a result (the game ended) and hides it.
    void Halt();
    bool running() const { return running_; }

    template <class F>
    void fields(F& f) {
        f.field("myDuration", myDuration);
        f.field("timeUpIsFail", timeUpIsFail);
        f.field("myCTNID", myCTNID);
        f.field("running", running_);
        f.refs(decorImages, decorTexts);
    }

private:
    void finish(bool itSuccess);
    bool running_ = false;
};

}  // namespace ostrel::DoublePlay
