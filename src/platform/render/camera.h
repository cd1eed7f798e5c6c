// Orthographic camera for world objects. It looks along +z from its object's
// position; orthographicSize is half the visible height in world units, and
// the visible width follows the canvas's aspect.
#pragma once
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/transform.h"

namespace ostrel::render {

class Camera : public Behaviour<Camera, "Camera"> {
public:
    float orthographicSize = 5;    // world units, half the view height
    Color background{0.55f, 0.78f, 0.98f, 1.f};
    bool clearBackground = true;   // the main camera's background fills the canvas
    int depth = 0;                 // cameras draw in ascending depth

    // The camera tagged "MainCamera" if one is shown, else the first shown one.
    static Camera* main();
    // Shown cameras in drawing order.
    static const std::vector<Camera*>& ordered();  // valid until the next call

    Vec2 viewSize() const;                    // world units
    Vec2 worldToCanvas(Vec3 world) const;     // canvas units, top-left origin, y down
    Vec3 canvasToWorld(Vec2 canvas) const;    // z = 0
    Affine2 worldToPixels() const;
    bool sees(Vec2 worldMin, Vec2 worldMax) const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace ostrel::render
