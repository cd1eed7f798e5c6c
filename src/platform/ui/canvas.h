// The root of a UI tree. A canvas covers the whole reference canvas
// (720 x 1280 portrait, 1280 x 720 landscape); canvases draw over the world
// in ascending sorting order. Its children are placed by rect transforms.
#pragma once
#include <vector>

#include "platform/engine/component.h"

namespace ostrel::ui {

class Canvas : public Behaviour<Canvas, "Canvas"> {
public:
    int sortingOrder = 0;

    Canvas();
    Canvas(const Canvas& o);
    ~Canvas() override;
    void awake() override;

    // Shown outermost canvases, bottom first.
    static const std::vector<Canvas*>& ordered();  // valid until the next call
};

// Group transparency: alpha multiplies every graphic below; a group that is
// not interactable disables buttons below it; one that does not block
// raycasts lets taps through to what is underneath.
class CanvasGroup : public Behaviour<CanvasGroup, "CanvasGroup"> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Clips the children to this element's rectangle (rotated with it); taps
// outside it do not reach them.
class Mask : public Behaviour<Mask, "Mask"> {
public:
    bool showGraphic = true;  // draw this element's own graphic
};

// Sets up the UI: input routing at the start of each frame and drawing of
// the canvases over the world. Call once after the display is set up.
void install();
// Places every element of every canvas (anchors, layout groups).
// Returns the canvases in drawing order (as Canvas::ordered(), valid until
// the next call), so callers that lay out and then walk them sort once.
const std::vector<Canvas*>& updateLayout();
// Draws the canvases (the render layer calls this).
void drawCanvases();
// True when every enclosing group lets the element be used.
bool groupsInteractable(const GameObject* o);

}  // namespace ostrel::ui
