/*
 * Holds one question at a time: SetUpAnswers stores the right index and resets titles and marks,
 * then UserAnswer takes a single tap while canClick is set and raises one of the two events.
 */
#include "games/music/frame/ans_options.h"

namespace ostrel {

namespace {
void show(std::vector<Ref<GameObject>>& objects, int i, bool on) {
    if (i >= 0 && i < static_cast<int>(objects.size()) && objects[i]) objects[i]->setActive(on);
}
}  // namespace

void AnsOptions::SetUpAnswers(int iCorrect, const std::vector<std::string>& aString) {
    correctPick = iCorrect;
    lastPicked = -1;
    for (int i = 0; i < AmountOfOptions(); ++i) {
        if (txtNames[i]) txtNames[i]->text = i < static_cast<int>(aString.size()) ? aString[i] : std::string();
        show(resCorrect, i, false);
        show(resWrong, i, false);
        show(recCheckCTN, i, false);
    }
}

void AnsOptions::UserAnswer(int picked) {
    if (!canClick || picked < 0 || picked >= AmountOfOptions()) return;
    // Cleared before the events are raised, so a handler that sets canClick for the next question
    // is not undone here.
    canClick = false;
    lastPicked = picked;
    show(recCheckCTN, correctPick, true);
    if (picked == correctPick) {
        show(resCorrect, picked, true);
        evAnswerCorrect.invoke();
    } else {
        show(resWrong, picked, true);
        evAnswerWrong.invoke();
    }
}

}  // namespace ostrel
