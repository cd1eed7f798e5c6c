#include "games/puzzle/eyes_noses_lips/enl_window.h"

#include <cmath>

#include "platform/ui/rect_transform.h"

namespace ostrel {

void ENLWindow::follow() {
    ui::RectTransform* win = ui::rectOf(&gameObject());
    const float angle = gameObject().transform().localRotation;
    const Vec2 at = win->anchoredPosition;
    if (GameObject* p = photo.get()) {
        // The frame's centre seen from the window: the window's offset,
        // turned back by the window's angle.
        const float a = -angle * 3.14159265f / 180.f, c = std::cos(a), s = std::sin(a);
        ui::rectOf(p)->setPosition({-(c * at.x - s * at.y), -(s * at.x + c * at.y)});
        p->transform().localRotation = -angle;
    }
    if (GameObject* o = outline.get()) {
        const Vec2 size = win->size();
        ui::rectOf(o)->setPosition(at).setSize({size.x + 2 * outlineMargin, size.y + 2 * outlineMargin});
        o->transform().localRotation = angle;
    }
}

}  // namespace ostrel
