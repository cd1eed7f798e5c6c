// The Double Play stages played by tapping: a member's photo tapped an exact
// number of times, numbered buttons tapped in order, and a photo tapped once
// it shows up.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "games/music/double_play/dpl_game.h"
#include "platform/engine/engine.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel::DoublePlay {

// "Tap Arin 11 times", then Submit.
class DPLSCountTap : public Behaviour<DPLSCountTap, "DPLSCountTap"> {
public:
    Ref<DPLGame> myManager;
    Ref<ui::Text> question;
    Ref<ui::Image> photo;
    Ref<GameObject> pulse;  // a ring that flashes on each tap
    std::vector<std::shared_ptr<render::Sprite>> mAvatar;
    std::vector<std::string> libOfName;
    std::string tapTerm, timesTerm;  // "G_Tap", "Note_29_7"
    int required = 0, count = 0, member = 0;

    void MakeAQuestion();
    void Ask(int n, int m);
    void TapIDol();
    void ClickSubmit();

    template <class F>
    void fields(F& f) {
        f.field("required", required);
        f.field("count", count);
        f.field("member", member);
        f.refs(myManager, question, photo, pulse);
    }
};

// Numbered buttons, tapped from 1 up or from the highest down.
class DPLSNumOrder : public Behaviour<DPLSNumOrder, "DPLSNumOrder"> {
public:
    Ref<DPLGame> myManager;
    Ref<ui::Text> question;
    std::vector<Ref<GameObject>> numButtons;
    std::vector<Ref<ui::Text>> numTexts;
    std::string ascendingTerm, descendingTerm;  // "Note_29_5", "Note_29_6"
    std::vector<int> order;  // order[k]: the button of the k-th right tap
    bool ascending = true;
    int tapCount = 0;

    void MakeAQuestion();
    void Ask(bool up);
    void UserTapANumber(int nid);
    int count() const { return int(numButtons.size()); }
    // The button to tap next, or -1.
    int nextButton() const { return tapCount < int(order.size()) ? order[tapCount] : -1; }

    template <class F>
    void fields(F& f) {
        f.field("ascending", ascending);
        f.field("tapCount", tapCount);
        f.computed("nextButton", [this] { return std::to_string(nextButton()); });
        f.refs(myManager, question, numButtons, numTexts);
    }
};

// "tap Arin when he appear": the photo shows after a delay; a tap on it wins
// (the photo's button is wired to the stage's WhenSuccess).
class DPLSShowUp : public Behaviour<DPLSShowUp, "DPLSShowUp"> {
public:
    Ref<DPLGame> myManager;
    Ref<ui::Text> question;
    Ref<GameObject> photoObject;
    Ref<ui::Image> photo;
    std::vector<std::shared_ptr<render::Sprite>> mAvatar;
    std::vector<std::string> libOfName;
    std::string askStart, askEnd;  // "tap ", " when he appear"
    int member = 0;
    float revealAt = 0;  // seconds after the start

    void MakeAQuestion();
    void ShowHimUp();
    // The stage ended: a reveal still pending is dropped.
    void StopPlay();

    template <class F>
    void fields(F& f) {
        f.field("member", member);
        f.field("revealAt", revealAt);
        f.refs(myManager, question, photoObject, photo);
    }
};

}  // namespace ostrel::DoublePlay
