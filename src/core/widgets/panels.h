// Small helpers the builders of the shared components use: dialogs that
// cover the screen above everything else of their canvas, and placement.
#pragma once
#include "platform/engine/object.h"
#include "platform/engine/types.h"

namespace ostrel {

// The outermost object with a canvas above (or at) o; null when none.
GameObject* canvasRootOf(GameObject* o);
// Where a dialog of a component built under `parent` goes: the canvas root
// of parent, or a new canvas over the scene when parent is under none.
GameObject* dialogLayerFor(GameObject* parent);
// Shows a panel and draws it above its siblings.
void showPanelOnTop(GameObject* panel);
// A dimmed full-screen overlay (hidden) holding a centred card of cardSize;
// returns the overlay, its card is overlay->find("Card").
GameObject* makeDialog(GameObject* layer, const std::string& name, Vec2 cardSize);
// Puts an element's top edge yTop below the parent's top, x from its centre.
void placeTop(GameObject* o, float x, float yTop);

}  // namespace ostrel
