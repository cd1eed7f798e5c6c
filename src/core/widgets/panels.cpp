/*
 * Finds the canvas a dialog belongs on, builds the dialog hidden, and later raises and shows it.
 */
#include "core/widgets/panels.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel {

GameObject* canvasRootOf(GameObject* o) {
    GameObject* found = nullptr;
    // The walk goes on past the first canvas found, so with nested canvases the outermost wins.
    for (GameObject* p = o; p; p = p->parent())
        if (p->get<ui::Canvas>()) found = p;
    return found;
}

GameObject* dialogLayerFor(GameObject* parent) {
    if (GameObject* root = canvasRootOf(parent)) return root;
    return ui::makeCanvas("DialogCanvas", 50);
}

void showPanelOnTop(GameObject* panel) {
    if (!panel) return;
    // Among four children the index becomes 3, the last place.
    if (GameObject* p = panel->parent()) panel->setSiblingIndex(p->children().size() - 1);
    panel->setActive(true);
}

GameObject* makeDialog(GameObject* layer, const std::string& name, Vec2 cardSize) {
    GameObject* overlay = ui::makePanel(layer, name, {0, 0}, ui::PanelStyle::Overlay);
    ui::makePanel(overlay, "Card", cardSize, ui::PanelStyle::Card);
    overlay->setActive(false);
    return overlay;
}

void placeTop(GameObject* o, float x, float yTop) {
    // Y grows upwards, so a yTop of 20 becomes a position of -20.
    ui::rectOf(o)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({x, -yTop});
}

}  // namespace ostrel
