/*
 * Shows on one half what the controller tells it and passes that half's taps back with both player
 * ids; the rules of the match stay in the controller. Each round runs resetForNext, showCount,
 * showQuestion and, on the half that tapped, markAnswer.
 */
#include "games/music/song_duel/mt_play_ui.h"

#include "games/music/song_duel/mt_control.h"

namespace ostrel {

namespace {
const std::array<std::string, 4> kDigits = {"0", "1", "2", "3"};
}

void MT_PlayUI::UserAnswer(int theID) {
    if (mControl) mControl->AnUserAnswer(myID, otID, theID);
}

void MT_PlayUI::showCount(int shown) {
    if (shown == shownCount_) return;  // the text changes once a second, not every frame
    shownCount_ = shown;
    if (nextCountdown) nextCountdown->text = shown >= 0 && shown < int(kDigits.size()) ? kDigits[shown] : kDigits[0];
}

void MT_PlayUI::resetForNext() {
    if (songQuestion) songQuestion->setActive(false);
    if (lossTurn) lossTurn->setActive(false);
    // -1 equals no count that is shown, so the call below writes the text whatever stood there
    // before.
    shownCount_ = -1;
    showCount(3);
    if (nextAlertGroup) nextAlertGroup->setActive(true);
    for (auto& b : sAns)
        if (b) b->color = ansColor[0];
}

void MT_PlayUI::showQuestion(const std::vector<std::string>& titles) {
    // With fewer titles than buttons, the remaining labels are emptied rather than left with the
    // previous question's text.
    for (int i = 0; i < kOptions; ++i)
        if (sAnswer[i]) sAnswer[i]->text = i < int(titles.size()) ? titles[i] : std::string();
    if (nextAlertGroup) nextAlertGroup->setActive(false);
    if (songQuestion) songQuestion->setActive(true);
}

void MT_PlayUI::markAnswer(int option, bool right) {
    if (option >= 0 && option < kOptions && sAns[option]) sAns[option]->color = ansColor[right ? 1 : 2];
}

}  // namespace ostrel
