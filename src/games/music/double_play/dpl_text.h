// Labels a stage writes when it starts ("tap Arin", "20 + 31 = ?"), composed
// in place from pieces and whole numbers into the text's own storage, which
// the scene reserves, so starting a stage does not allocate.
#pragma once
#include <charconv>
#include <string>
#include <string_view>

#include "platform/ui/text.h"

namespace ostrel::DoublePlay {

inline void appendPiece(std::string& s, std::string_view piece) { s.append(piece); }
inline void appendPiece(std::string& s, int number) {
    char digits[12];
    auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    s.append(digits, end);
}

template <class... Pieces>
void composeText(ui::Text* t, const Pieces&... pieces) {
    if (!t) return;
    t->text.clear();
    (appendPiece(t->text, pieces), ...);
}

// A number alone, as a button label.
inline void showNumber(ui::Text* t, int number) { composeText(t, number); }

}  // namespace ostrel::DoublePlay
