/*
 * Decides the outcome of a typed answer and of a count of conditions, raising the matching event.
 */
#include "games/puzzle/tricky_quest/tk_logic.h"

#include <algorithm>
#include <cctype>

namespace ostrel::TrickyQuestUtils {
namespace {
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
}  // namespace

void TKInput::ClickSubmit() const {
    const ui::TextInput* field = theIP.get();
    bool right = field && lower(field->text) == lower(theRes);
    (right ? evComplete : evWrong).raise();
}

void TKMultiCondition::MoreCondiMet() {
    ++condiCount;
    // With amountOfCondi 2, the first call only counts; the second sets condiMet.
    if (condiCount < amountOfCondi) return;
    condiMet = true;
    if (callSuccessImmediately) evSucces.raise();
}

}  // namespace ostrel::TrickyQuestUtils
