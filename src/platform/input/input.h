// Pointer, touch, back-key, keyboard-text and accelerometer state, read once
// a frame (at the start of the frame) from what the backend or the harness
// fed in since the last frame.
//
// Positions are canvas units: top-left origin, y down (720 x 1280 portrait,
// 1280 x 720 landscape). Finger 0 is the mouse on the desktop and the first
// touch on a phone. A press and its release never land in the same frame:
// the release waits for the next one, so "down this frame" is always seen.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/types.h"

namespace ostrel::input {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position;        // canvas units, y down
    Vec2 deltaPosition;   // since the last frame
    Vec2 pressPosition;   // where the finger came down
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Finger 0 (mouse or first touch).
    static bool pointerDown();   // a tap began this frame
    static bool pointerHeld();   // down now (including the frame it began)
    static bool pointerUp();     // released this frame
    static Vec2 pointerPosition();

    // Every finger that is down, or was released this frame.
    static const std::vector<Touch>& touches();
    static int touchCount() { return int(touches().size()); }
    static const Touch* touch(int fingerId);

    static bool backPressed();   // Escape or the phone's back key, this frame
    // The back key of this frame for whoever takes it first: true once, then
    // false for every later reader. A scene with a rule of its own for the
    // key (a pause, a panel to close) takes it in update(); a key nobody has
    // taken by the end of the updates goes to the untaken-back action.
    static bool takeBack();
    static void setUntakenBack(std::function<void()> fn);
    static Vec3 acceleration();  // g; (0, -1, 0) at rest, held upright

    // Text typed this frame (UTF-8), and editing keys.
    static const std::string& typedText();
    static bool backspacePressed();
    static bool enterPressed();

    // Adds the start-of-frame hook (once).
    static void install();
    // Called after the state of each frame is read (the UI routes its events here).
    static void addFrameListener(std::function<void()> fn);
    // The text-entry keyboard (shown while a text input has the focus).
    static void setTextEntry(bool on);
    static bool textEntry();
    // While the gate says so (a dialog or an advert covers the screen), the
    // finger-0 queries and the back key read as idle for game code; the UI's
    // own routing (touches()) still sees everything, so overlays work.
    static void setGameInputGate(std::function<bool()> blocked);
    // Clears every finger and queued event (tests, scene loads).
    static void reset();
    // Reads the queued events into this frame's state; the hook calls it.
    static void beginFrame();
};

// Feeds input as the harness (or a backend) does. Queued until the next frame.
namespace inject {
void pointerDown(int finger, Vec2 canvasPoint);
void pointerMove(int finger, Vec2 canvasPoint);
void pointerUp(int finger, Vec2 canvasPoint);
void pointerUp(int finger);  // at its last position
void back();
void setAcceleration(Vec3 g);
void text(const std::string& utf8);
void backspace();
void enter();
// Desktop stand-ins for the accelerometer: a tilt added to the reading (the
// arrow keys turn the phone from upright: Left on its left side, Right on
// its right side, Down upside down, Up face down), and a short shake (S).
void setKeyTilt(Vec3 tilt);
void shake();
}  // namespace inject

}  // namespace ostrel::input
