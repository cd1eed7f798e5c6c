// Where the desktop window goes: its client area fits the display's usable
// area (taskbars and docks left out, the window's own frame counted) and is
// centred on it; a size the player chose before is kept as long as it fits.
//
//   WindowBox box = fitWindow(usable, frame, {720, 1280}, remembered);
#pragma once
#include <optional>

#include "platform/engine/types.h"

namespace ostrel::render {

struct WindowBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowBox&) const = default;
};

// The window manager's frame around the client area.
struct WindowFrame {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The smallest client area the window may be given, in either orientation.
constexpr int kMinWindowShort = 270, kMinWindowLong = 480;

// `canvas` is the reference size of the orientation shown (720 x 1280 or
// 1280 x 720); with no remembered size the window takes the canvas's shape
// at up to 90% of the usable area and never more than the canvas itself.
WindowBox fitWindow(const WindowBox& usable, const WindowFrame& frame, Vec2 canvas,
                    std::optional<Vec2> remembered = std::nullopt);

}  // namespace ostrel::render
