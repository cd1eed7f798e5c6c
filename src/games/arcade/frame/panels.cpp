/*
 * Small helpers around a game's panels and state: names for the two state enums, null-tolerant
 * showing and hiding, the opening tap, and numbers as text. firstTap builds on tapBegan and
 * reports the press even when there is no panel to hide.
 */
#include "games/arcade/frame/panels.h"

#include "games/arcade/frame/arcade_state.h"
#include <cstdio>

#include "platform/input/input.h"

namespace ostrel::arcade {

const char* nameOf(ArcadeState s) {
    switch (s) {
        case ArcadeState::Loading: return "Loading";
        case ArcadeState::Ready: return "Ready";
        case ArcadeState::Playing: return "Playing";
        case ArcadeState::Over: return "Over";
    }
    // Reached only by a value outside the enum, since each named state returns above.
    return "?";
}

const char* nameOf(PreparingState s) {
    switch (s) {
        case PreparingState::Loading: return "Loading";
        case PreparingState::Preparing: return "Preparing";
        case PreparingState::Playing: return "Playing";
        case PreparingState::Pausing: return "Pausing";
        case PreparingState::Over: return "Over";
    }
    return "?";
}

void hidePanels(std::initializer_list<GameObject*> panels) {
    for (GameObject* p : panels)
        if (p) p->setActive(false);
}

void showPanel(GameObject* panel) {
    if (panel) panel->setActive(true);
}

bool tapBegan() { return input::Input::pointerDown(); }

bool firstTap(GameObject* pregame) {
    if (!tapBegan()) return false;
    if (pregame) pregame->setActive(false);
    return true;
}

std::string fieldText(Vec3 p) {
    char buf[64];
    // %g keeps six significant digits and drops trailing zeros: 1234567 becomes 1.23457e+06. Two
    // such numbers fit easily in the buffer; z is left out.
    std::snprintf(buf, sizeof buf, "%g %g", double(p.x), double(p.y));
    return buf;
}

std::string fieldNumber(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

}  // namespace ostrel::arcade
