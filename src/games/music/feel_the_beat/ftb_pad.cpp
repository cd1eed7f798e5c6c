#include "games/music/feel_the_beat/ftb_pad.h"

#include "games/music/feel_the_beat/ftb_play.h"
#include "platform/render/camera.h"

namespace ostrel {

void FTBPad::onBeginDrag(ui::PointerEvent& e) { onDrag(e); }

void FTBPad::onDrag(ui::PointerEvent& e) {
    if (!dragAble) return;
    if (waitingForStart) {
        waitingForStart = false;
        if (pControl) pControl->ItsTimeToStartPlay();
    }
    follow(e.position);
}

void FTBPad::follow(Vec2 canvasPoint) {
    auto* cam = render::Camera::main();
    if (!cam || !SHIPtransform) return;
    // The finger's point in the world at the ship's height; the ship keeps its height.
    Vec3 world = cam->canvasToWorld(canvasPoint);
    Vec3 p = SHIPtransform->worldPosition();
    SHIPtransform->setWorldPosition({world.x, p.y, 30});
}

}  // namespace ostrel
