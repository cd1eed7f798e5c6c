// What the song and the birthday questions of Song Marathon share: the
// display with its option texts and their backgrounds, the right answer,
// one tap a question, and the match's one countdown, which reports to the
// display that asks.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/widgets/timer_control.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel {

class MTMControl;

struct MTMQuestionDisplay {
    static constexpr float kAnswerSeconds = 10;
    static constexpr float kTweenSeconds = 0.4f;
    static constexpr float kResultAfter = 0.6f;

    Ref<GameObject> myDisplay;
    std::vector<Ref<ui::Text>> txtOption;  // "_txtOption[i]"
    std::vector<Ref<ui::Image>> aBacks;    // "_ABacks[i]"
    std::array<Color, 3> clForBacks{};     // "_CLForBacks": neutral, chosen, wrong
    std::string nameCorrect;
    bool canTapAnswer = false;
    Ref<TimerControl> theTimer;            // the match's countdown
    Ref<ui::Text> countText;               // this display's count and dial
    Ref<ui::Image> countDial;
    Ref<MTMControl> theControl;

    template <class F>
    void fields(F& f) {
        f.field("nameCorrect", nameCorrect);
        f.field("canTapAnswer", canTapAnswer);
        f.refs(myDisplay, txtOption, aBacks, theTimer, countText, countDial, theControl);
    }

    int optionCount() const { return int(txtOption.size()); }
    // Shows the options on neutral backgrounds and the display; the
    // countdown reports to `owner` and starts; taps are taken.
    void ask(GameObject& owner, const std::vector<std::string>& options);
    // A tap while taps are taken: the countdown pauses, the chosen
    // background turns, and the result is `right`.
    bool take(int uPick, bool& right);
    // The countdown ran out: no more taps, the display hides.
    void closeOnTimeUp();
    // Colours the chosen background and, after a moment, hands the result
    // to the match and hides the display.
    Task reveal(int uPick, bool right);
};

}  // namespace ostrel
