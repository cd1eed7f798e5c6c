#include "home/unlock_game.h"

#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "home/home_control.h"
#include "platform/l10n/l10n.h"

namespace ostrel {

const std::string UnlockGame::_KeyForProgress = "UnlockGameProgress";

void UnlockGame::libSetupIfNeeded() {
    if (libSetup) return;
    _LibAnswer = {_LibA0, _LibA1, _LibA2, _LibA3};
    libSetup = true;
}

void UnlockGame::CallToPlay() {
    libSetupIfNeeded();
    myProgress = MyUtils::getSaveInt(_KeyForProgress, 0);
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
        if (!_IndiPro[i]) continue;
        _IndiPro[i]->color = i < myProgress ? _Clr[1] : i == myProgress ? _Clr[0] : _Clr[2];
    }
}

void UnlockGame::askQuestion() {
    const int q = myProgress;
    if (_TxtQuestion) _TxtQuestion->text = l10n::translate("Unlock_Question_" + std::to_string(q));
    for (int i = 0; i < kAnswers; ++i) {
        if (_ImgAnswer[i]) _ImgAnswer[i]->color = _Clr[0];
        if (!_TxtAnswer[i]) continue;
        if (q == 4 || q == 6)
            _TxtAnswer[i]->text = l10n::translate("Unlock_Answer_" + std::to_string(q) + "_" + std::to_string(i));
        else
            _TxtAnswer[i]->text = q < int(_LibAnswer[i].size()) ? _LibAnswer[i][q] : "";
    }
    uCanPick = true;
}

void UnlockGame::UserAnswer(int uPick) {
    if (!uCanPick) return;
    uCanPick = false;
    const int q = myProgress;
    std::shared_ptr<const audio::Clip> clip;
    bool finished = false;
    if (uPick == _LibCorrect[q]) {
        clip = sFX[0];
        if (_IndiPro[q]) _IndiPro[q]->color = _Clr[1];
        myProgress = q + 1;
        MyUtils::updateSaveInt(_KeyForProgress, myProgress);
        if (myProgress < kQuestions) {
            if (_IndiPro[myProgress]) _IndiPro[myProgress]->color = _Clr[0];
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

void UnlockGame::QuitToMenu() {
    for (auto& t : _TxtAnswer)
        if (t) t->text.clear();
    if (myDisplay) myDisplay->setActive(false);
    if (hControl) hControl->ShowMainSC();
}

std::string UnlockGame::marks() const {
    std::string out;
    for (auto& m : _IndiPro) {
        char c = '?';
        for (int k = 0; k < 3 && m; ++k)
            if (m->color == _Clr[k]) {
                c = char('0' + k);
                break;
            }
        out += c;
    }
    return out;
}

}  // namespace ostrel
