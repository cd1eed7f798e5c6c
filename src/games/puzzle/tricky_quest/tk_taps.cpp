/*
 * Runs the tap puzzles: a counter judged only when Done is pressed, and a sequence judged at each
 * tap.
 */
#include "games/puzzle/tricky_quest/tk_taps.h"

#include "platform/l10n/l10n.h"

namespace ostrel::TrickyQuestUtils {

void TKSound::play() const {
    if (audio::AudioSource* s = source.get(); s && clip) s->playOneShot(clip);
}

// The trick tap is drawn from [target / 2, target - 4); where that range
// is empty (a target below 9) the draw gives its lower end.
void TKTapCount::ResetAtStart() {
    // A target of 20 draws from 10 to 15; a target of 10 always gives 5.
    wrongIndex = Random::range(targetAmount / 2, targetAmount - 4);
    currentTap = 0;
    wrongCount = 0;
    say(l10n::translate("Trick_TapCount_1") + " " + std::to_string(targetAmount) + " " +
        l10n::translate("Trick_TapCount_2"));
}

void TKTapCount::ATap() {
    sound.play();
    ++currentTap;
    ++wrongCount;
    // The event comes before the caption is written, so a listener that calls MakeWrongCount shows
    // at once: with the trick at 5, the fifth tap reads 6.
    if (currentTap == wrongIndex) evTrick.raise();
    say(std::to_string(wrongCount));
}

void TKTapCount::ClickDone() {
    if (currentTap == targetAmount) {
        evComplete.raise();
        return;
    }
    say("wrong");
    evWrong.raise();
    ResetAtStart();
}

void TKTapCount::say(const std::string& s) {
    if (ui::Text* t = theTalk.get()) t->text = s;
}

void TKTapOrder::ResetIt() {
    tapCount = 0;
    for (auto& r : correctOrder)
        if (GameObject* o = r.get()) o->setActive(true);
}

void TKTapOrder::anObjectTapped(GameObject* thatOne) {
    // Once the sequence is finished, the size check makes any further tap a wrong one instead of
    // reading past the end.
    bool next = tapCount < int(correctOrder.size()) && thatOne && correctOrder[size_t(tapCount)].get() == thatOne;
    if (!next) {
        evaWrong.raise();
        return;
    }
    thatOne->setActive(stillShowTheTapped);
    sound.play();
    ++tapCount;
    if (tapCount == int(correctOrder.size())) evComplete.raise();
}

}  // namespace ostrel::TrickyQuestUtils
