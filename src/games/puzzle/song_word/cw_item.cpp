#include "games/puzzle/song_word/cw_item.h"

#include <array>

#include "games/puzzle/song_word/cw_main.h"
#include "platform/ui/button.h"

namespace ostrel {

void CW_Item::clickOnMe() {
    CW_Main* c = control.get();
    if (!c || myCha.empty()) return;  // an empty slot or tile does nothing
    if (auto* b = gameObject().get<ui::Button>(); b && !b->interactable) return;  // a greyed decoy
    if (imInName)
        c->ClickOnNameItem(*this);
    else
        c->ClickOnLetterItem(*this);
}

namespace {
// "Tile_A" ... "Tile_Z", and "Tile" for an empty one: made once, so a
// tile that takes another letter is renamed without building a string.
const std::string& tileName(const std::string& letter) {
    static const std::array<std::string, 27> names = [] {
        std::array<std::string, 27> n;
        for (int k = 0; k < 26; ++k) n[size_t(k)] = std::string("Tile_") + char('A' + k);
        n[26] = "Tile";
        return n;
    }();
    if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z') return names[size_t(letter[0] - 'A')];
    return names[26];
}
}  // namespace

// A tile is named after the letter it holds ("Tile_A"); a slot keeps the
// name of its answer letter.
void CW_Item::setLetter(const std::string& letter) {
    myCha = letter;
    if (ui::Text* t = caption.get()) t->text = letter;
    if (!imInName) gameObject().setName(tileName(letter));
}

}  // namespace ostrel
