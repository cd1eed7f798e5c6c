/*
 * Switches a cover between idle, hovered and tagged, and passes a removed tag's code to the
 * control so the tag can return to the tray.
 */
#include "games/puzzle/name_tag/ntg_cover.h"

#include <cctype>

#include "games/puzzle/name_tag/ntg_control.h"

namespace ostrel {

void NTGCover::ChangeMyStatus(int sid, int tgCode) {
    imTagged = false;
    myTaggedCode = -1;
    // The clamp only protects the colour lookup; a tag is recorded for exactly 2.
    if (ui::Image* f = face.get()) f->color = myColor[size_t(std::clamp(sid, 0, 2))];
    if (GameObject* q = questionMark.get()) q->setActive(true);
    if (ui::Text* c = caption.get()) c->gameObject().setActive(false);
    if (sid != 2) return;
    myTaggedCode = tgCode;
    imTagged = true;
    std::string name = tgCode >= 0 && tgCode < int(memberNames.size()) ? memberNames[size_t(tgCode)] : "?";
    // toupper is undefined for negative values, which a plain char may hold.
    for (char& ch : name) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    if (ui::Text* c = caption.get()) {
        c->text = name;
        c->gameObject().setActive(true);
    }
    if (GameObject* q = questionMark.get()) q->setActive(false);
}

void NTGCover::TapOnMe() {
    if (!imTagged) return;
    // Saved first, since ChangeMyStatus(0) resets myTaggedCode to -1.
    int code = myTaggedCode;
    ChangeMyStatus(0);
    if (NTGControl* c = control.get()) c->OnRemoveTagged(code);
}

}  // namespace ostrel
