/*
 * Works out where a window's client area goes, in one pass: subtract the frame from the usable
 * area, pick a size between a minimum and that room, then centre the framed result. It keeps no
 * state.
 */
#include "platform/render/window_fit.h"

#include <algorithm>
#include <cmath>

namespace ostrel::render {

WindowBox fitWindow(const WindowBox& usable, const WindowFrame& frame, Vec2 canvas, std::optional<Vec2> remembered) {
    // The room for the client area once the frame is drawn around it.
    const int roomW = std::max(1, usable.w - frame.left - frame.right);
    const int roomH = std::max(1, usable.h - frame.top - frame.bottom);
    const bool portrait = canvas.y >= canvas.x;
    // Capping the minimum at the room keeps lo <= hi, which std::clamp requires, even on a tiny
    // display.
    const int minW = std::min(roomW, portrait ? kMinWindowShort : kMinWindowLong);
    const int minH = std::min(roomH, portrait ? kMinWindowLong : kMinWindowShort);

    int w = 0, h = 0;
    if (remembered && remembered->x > 0 && remembered->y > 0) {
        w = std::clamp(int(std::lround(remembered->x)), minW, roomW);
        h = std::clamp(int(std::lround(remembered->y)), minH, roomH);
    } else {
        // A 720 x 1280 canvas in a room of 1920 x 1040 gets s = 0.73, so about 526 x 936.
        float s = std::min({1.f, roomW * 0.9f / canvas.x, roomH * 0.9f / canvas.y});
        w = std::max(minW, int(canvas.x * s));
        h = std::max(minH, int(canvas.y * s));
    }
    // Centred on the usable area, frame included.
    int outerW = w + frame.left + frame.right, outerH = h + frame.top + frame.bottom;
    int x = usable.x + (usable.w - outerW) / 2 + frame.left;
    int y = usable.y + (usable.h - outerH) / 2 + frame.top;
    return {x, y, w, h};
}

}  // namespace ostrel::render
