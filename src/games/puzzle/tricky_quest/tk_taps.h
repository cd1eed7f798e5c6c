// Tricky Quest blocks that watch taps: a tap whose outcome depends on a
// condition set elsewhere, a tap counter that lies, objects to tap in a set
// order, and press-and-hold.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "games/puzzle/tricky_quest/tk_event.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip.h"
#include "platform/engine/engine.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace ostrel::TrickyQuestUtils {

// A sound a block plays on its own taps (the level's audio source and clip).
struct TKSound {
    Ref<audio::AudioSource> source;
    std::shared_ptr<audio::Clip> clip;
    void play() const;
};

class TKConditionTap : public Behaviour<TKConditionTap, "TKConditionTap"> {
public:
    bool myConditionMet = false;
    TKEvent sucessTap, failTap;

    void ChangeCondi(bool cdt) { myConditionMet = cdt; }
    void TapMe() const { (myConditionMet ? sucessTap : failTap).raise(); }

    template <class F>
    void fields(F& f) {
        f.field("myConditionMet", myConditionMet);
    }
};

// Tap exactly targetAmount times, then Done. The caption counts the taps,
// but at the trick tap the level usually adds one more (MakeWrongCount), so
// the shown count runs ahead of the real one.
class TKTapCount : public Behaviour<TKTapCount, "TKTapCount"> {
public:
    int targetAmount = 10;
    int currentTap = 0;   // real taps
    int wrongIndex = 0;   // the trick tap
    int wrongCount = 0;   // the count the caption shows
    Ref<ui::Text> theTalk;
    TKSound sound;
    TKEvent evTrick, evWrong, evComplete;

    void ResetAtStart();
    void ATap();
    void MakeWrongCount() { ++wrongCount; }
    void ClickDone();

    template <class F>
    void fields(F& f) {
        f.field("_TargetAmount", targetAmount);
        f.field("_CurrentTap", currentTap);
        f.field("_WrongIndex", wrongIndex);
        f.field("_WrongCount", wrongCount);
        f.refs(theTalk, sound.source);
    }

private:
    void say(const std::string& s);
};

class TKTapOrder : public Behaviour<TKTapOrder, "TKTapOrder"> {
public:
    std::vector<Ref<GameObject>> correctOrder;
    int tapCount = 0;
    bool stillShowTheTapped = false;
    TKSound sound;
    TKEvent evComplete, evaWrong;

    void ResetIt();
    void anObjectTapped(GameObject* thatOne);

    template <class F>
    void fields(F& f) {
        f.field("tapCount", tapCount);
        f.field("stillShowTheTapped", stillShowTheTapped);
        f.refs(correctOrder, sound.source);
    }
};

// Press and hold on this object.
class TKTouching : public Behaviour<TKTouching, "TKTouching">, public ui::PointerHandler {
public:
    bool imBeHolding = false;
    TKEvent evMouseDown, evMouseUp;

    void onPointerDown(ui::PointerEvent&) override {
        imBeHolding = true;
        evMouseDown.raise();
    }
    void onPointerUp(ui::PointerEvent&) override {
        imBeHolding = false;
        evMouseUp.raise();
    }

    template <class F>
    void fields(F& f) {
        f.field("imBeHolding", imBeHolding);
    }
};

}  // namespace ostrel::TrickyQuestUtils
