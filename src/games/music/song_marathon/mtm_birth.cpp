/*
 * Asks for a member's birthday and passes the result to the match. CallTheQuestion takes the next
 * member from the shuffled list and opens the shared display, whose countdown then reports here. A
 * question ends either in UserAnwer, where the reveal sequence tells the match, or in onTimeUp,
 * which tells it directly.
 */
#include "games/music/song_marathon/mtm_birth.h"

#include <algorithm>

#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "games/music/song_marathon/mtm_control.h"
#include "platform/engine/random.h"

namespace ostrel {

std::vector<std::string> optionsAround(const std::string& right, std::vector<std::string> others, int count) {
    // Removal goes by text, so a birthday shared by two members cannot appear as a second right
    // option.
    others.erase(std::remove(others.begin(), others.end(), right), others.end());
    std::vector<int> order(others.size());
    for (int i = 0; i < int(order.size()); ++i) order[std::size_t(i)] = i;
    MyUtils::shuffleInt(order);
    std::vector<std::string> out;
    const int at = Random::range(0, count);
    for (int i = 0, next = 0; i < count; ++i) {
        // With count 4 and at 2, places 0, 1 and 3 take the first three shuffled others. Once
        // those run out, the place stays blank.
        if (i == at)
            out.push_back(right);
        else
            out.push_back(next < int(order.size()) ? others[std::size_t(order[std::size_t(next++)])] : "");
    }
    return out;
}

void MTMBirth::awake() {
    onMessage(TimerControl::kTimeUpMessage, [this](const MessageArg&) { onTimeUp(); });
}

void MTMBirth::CallTheQuestion() {
    display.canTapAnswer = false;
    if (rdMembers.empty()) {
        for (int m = 0; m < tempSave::kMemberCount; ++m) rdMembers.push_back(m);
        MyUtils::shuffleInt(rdMembers);
        position = 0;
    }
    if (position >= int(rdMembers.size())) position = 0;
    askedMember = rdMembers[std::size_t(position)];
    const auto& days = tempSave::birthday;
    display.nameCorrect = days[std::size_t(askedMember)];
    if (ui::Image* photo = memberPhoto.get())
        if (askedMember < int(iPhotos.size())) photo->sprite = iPhotos[std::size_t(askedMember)];
    display.ask(gameObject(), optionsAround(display.nameCorrect, {days.begin(), days.end()}, display.optionCount()));
}

void MTMBirth::UserAnwer(int uPick) {
    bool right = false;
    if (!display.take(uPick, right)) return;
    ++position;
    reveal_ = startSequence(display.reveal(uPick, right));
}

void MTMBirth::onTimeUp() {
    // A late time-up after an accepted tap stops here, so the match gets one result.
    if (!display.canTapAnswer) return;
    display.closeOnTimeUp();
    if (MTMControl* c = display.theControl.get()) c->PlayerAnswerMiniGame(false);
}

}  // namespace ostrel
