/*
 * Adds a fixed step to a local rotation on each frame while the flag is set, so the turning speed
 * follows the frame rate.
 */
#include "core/widgets/spins.h"

namespace ostrel {

void LiteRotate::awake() {
    // A rectangle assigned beforehand is kept.
    if (!myRect) myRect = gameObject().get<ui::RectTransform>();
}

void LiteRotate::update() {
    if (!keepMoving) return;
    if (ui::RectTransform* r = myRect.get())
        r->transform().localRotation += theAng;
    else
        transform().localRotation += theAng;
}

void LiteUIRotate::lateUpdate() {
    if (!keepRotating) return;
    if (ui::RectTransform* r = theRect.get()) r->transform().localRotation += theAng;
}

void OBJRotate::update() {
    if (keepRotating) transform().localRotation += theAng;
}

}  // namespace ostrel
