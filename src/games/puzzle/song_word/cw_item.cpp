#include "games/puzzle/song_word/cw_item.h"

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

void CW_Item::setLetter(const std::string& letter) {
    myCha = letter;
    if (ui::Text* t = caption.get()) t->text = letter;
}

}  // namespace ostrel
