/*
 * Runs the quiz as a small state machine around myProgress, the index of the question being asked.
 * CallToPlay restores it from the save and asks; UserAnswer checks a pick, then advances or quits.
 * uCanPick is the gate between them: askQuestion opens it and a pick closes it.
 */
#include "home/unlock_game.h"

#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "home/home_control.h"
#include "platform/l10n/l10n.h"

namespace ostrel {

const std::string UnlockGame::keyForProgress = "UnlockGameProgress";

// Copies the columns once, so they must be filled before the first CallToPlay; later changes to
// libA0 to libA3 are not picked up.
void UnlockGame::libSetupIfNeeded() {
    if (libSetup) return;
    libAnswer = {libA0, libA1, libA2, libA3};
    libSetup = true;
}

void UnlockGame::CallToPlay() {
    libSetupIfNeeded();
    myProgress = MyUtils::getSaveInt(keyForProgress, 0);
    if (myProgress < 0) myProgress = 0;
    // Every question answered but the unlock not written (the app stopped
    // between the two writes): finish the unlock instead of asking a
    // question that does not exist.
    if (myProgress >= kQuestions) {
        tempSave::UnlockAllTheGames();
        Scenes::load(0);
        return;
    }
    paintMarks();
    if (myDisplay) myDisplay->setActive(true);
    askQuestion();
}

void UnlockGame::paintMarks() {
    for (int i = 0; i < kQuestions; ++i) {
        if (!indiPro[i]) continue;
        // With myProgress at 2 the marks become 1, 1, 0, 2, 2, 2, 2 as indexes into clr.
        indiPro[i]->color = i < myProgress ? clr[1] : i == myProgress ? clr[0] : clr[2];
    }
}

void UnlockGame::askQuestion() {
    const int q = myProgress;
    if (txtQuestion) txtQuestion->text = l10n::translate("Unlock_Question_" + std::to_string(q));
    for (int i = 0; i < kAnswers; ++i) {
        if (imgAnswer[i]) imgAnswer[i]->color = clr[0];
        if (!txtAnswer[i]) continue;
        // Questions 4 and 6 take their answers from the translations, under keys such as
        // Unlock_Answer_4_0; the others use the loaded columns.
        if (q == 4 || q == 6)
            txtAnswer[i]->text = l10n::translate("Unlock_Answer_" + std::to_string(q) + "_" + std::to_string(i));
        else
            txtAnswer[i]->text = q < int(libAnswer[i].size()) ? libAnswer[i][q] : "";
    }
    uCanPick = true;
}

void UnlockGame::UserAnswer(int uPick) {
    if (!uCanPick) return;
    // Closed before the answer is judged, so a second tap on the same question does nothing. After
    // a wrong pick it stays closed until CallToPlay asks again.
    uCanPick = false;
    const int q = myProgress;
    std::shared_ptr<const audio::Clip> clip;
    bool finished = false;
    if (uPick == libCorrect[q]) {
        clip = sFX[0];
        if (indiPro[q]) indiPro[q]->color = clr[1];
        myProgress = q + 1;
        // Stored before the next question, so leaving or failing later resumes from here.
        MyUtils::updateSaveInt(keyForProgress, myProgress);
        if (myProgress < kQuestions) {
            if (indiPro[myProgress]) indiPro[myProgress]->color = clr[0];
            askQuestion();
        } else {
            finished = true;
        }
    } else {
        clip = sFX[1];
        QuitToMenu();
    }
    if (sfxSource && clip) sfxSource->playOneShot(clip);
    if (finished) {
        tempSave::UnlockAllTheGames();
        Scenes::load(0);
    }
}

// Leaves myProgress and its saved value alone, so the next CallToPlay asks the same question
// again.
void UnlockGame::QuitToMenu() {
    for (auto& t : txtAnswer)
        if (t) t->text.clear();
    if (myDisplay) myDisplay->setActive(false);
    if (hControl) hControl->ShowMainSC();
}

std::string UnlockGame::marks() const {
    std::string out;
    for (auto& m : indiPro) {
        // Stays '?' for an absent mark or a colour that matches none of clr.
        char c = '?';
        for (int k = 0; k < 3 && m; ++k)
            if (m->color == clr[k]) {
                c = char('0' + k);
                break;
            }
        out += c;
    }
    return out;
}

}  // namespace ostrel
