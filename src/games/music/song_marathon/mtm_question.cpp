/*
 * Carries one question from its options to its result for whichever challenge owns the display.
 * ask opens it and starts the countdown, take accepts one tap and judges it, and reveal colours
 * the pick before telling the match. On a time-up the owner calls closeOnTimeUp and reports the
 * result itself.
 */
#include "games/music/song_marathon/mtm_question.h"

#include "games/music/song_marathon/mtm_control.h"
#include "platform/tween/tween.h"

namespace ostrel {

void MTMQuestionDisplay::ask(GameObject& owner, const std::vector<std::string>& options) {
    for (int i = 0; i < optionCount(); ++i) {
        if (ui::Text* t = txtOption[std::size_t(i)].get()) t->text = i < int(options.size()) ? options[std::size_t(i)] : "";
        if (ui::Image* b = aBacks[std::size_t(i)].get()) {
            // A colour change left from the last question would otherwise run on over the neutral
            // colour.
            tween::kill(&b->gameObject());
            b->color = clForBacks[0];
        }
    }
    if (myDisplay) myDisplay->setActive(true);
    if (TimerControl* timer = theTimer.get()) {
        // The countdown is shared, so each question points it at its own owner, count and dial
        // before starting it.
        timer->theControl = &owner;
        timer->txtCount = countText;
        timer->radialTimer = countDial;
        timer->StartCountDown(kAnswerSeconds);
    }
    canTapAnswer = true;
}

bool MTMQuestionDisplay::take(int uPick, bool& right) {
    if (!canTapAnswer || uPick < 0 || uPick >= optionCount()) return false;
    if (TimerControl* timer = theTimer.get()) timer->onPause();
    canTapAnswer = false;
    const ui::Text* t = txtOption[std::size_t(uPick)].get();
    // The judgement compares texts, not places, so the owner must set nameCorrect to the exact
    // option text.
    right = t && t->text == nameCorrect;
    return true;
}

void MTMQuestionDisplay::closeOnTimeUp() {
    canTapAnswer = false;
    if (myDisplay) myDisplay->setActive(false);
}

Task MTMQuestionDisplay::reveal(int uPick, bool right) {
    if (ui::Image* b = aBacks[std::size_t(uPick)].get()) {
        GameObject* o = &b->gameObject();
        auto get = [b] { return b->color; };
        auto set = [b](Color c) { b->color = c; };
        // The chosen colour first; a wrong pick then turns to the wrong
        // colour, reached as the result goes.
        if (right)
            tween::color(o, kTweenSeconds, get, set, clForBacks[1]);
        else
            tween::color(o, kTweenSeconds / 2, get, set, clForBacks[1])
                .onComplete([o, get, set, c = clForBacks[2]] { tween::color(o, kTweenSeconds, get, set, c); });
    }
    // A wrong pick takes 0.2 and then 0.4 seconds to change colour, which fills this 0.6 second
    // wait.
    co_await wait(kResultAfter);
    if (myDisplay) myDisplay->setActive(false);
    if (MTMControl* c = theControl.get()) c->PlayerAnswerMiniGame(right);
}

}  // namespace ostrel
