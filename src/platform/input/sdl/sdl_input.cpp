/*
 * Turns SDL events into calls on the input queue, converting window positions to canvas units on
 * the way. pumpEvents drains SDL and hands each event to handleEvent, which an app may also call
 * directly; both work on one shared State with the held keys, the finger slots and the opened
 * sensor. A sensor opened by openSensor is sampled at the end of each pump and takes the place of
 * the keyboard tilt and shake.
 */
#include "platform/input/sdl/sdl_input.h"

#include <SDL.h>

#include <map>
#include <set>

#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/render/sdl/backend.h"

namespace ostrel::input::sdl {
namespace {
struct State {
    std::map<SDL_FingerID, int> slots;  // SDL finger -> our finger number
    bool mouseDown = false;
    SDL_Sensor* sensor = nullptr;
    bool textOn = true;  // SDL starts with text entry on; the first pump turns it off
    bool left = false, right = false, up = false, down = false;
};
State& st() {
    static State s;
    return s;
}

// Finds the lowest number no finger holds: with 0 and 2 in use it returns 1. A held mouse button
// counts as finger 0, so a touch that lands meanwhile gets at least 1.
int freeSlot() {
    std::set<int> used;
    if (st().mouseDown) used.insert(0);
    for (auto& [id, slot] : st().slots) used.insert(slot);
    int i = 0;
    while (used.count(i)) ++i;
    return i;
}

Vec2 fingerPoint(const SDL_TouchFingerEvent& f) {
    // SDL gives touch positions as fractions of the window, so they are scaled up first: x 0.5 in
    // a 720 wide window becomes 360. Without a window the size stays 1 x 1.
    int w = 1, h = 1;
    if (SDL_Window* win = render::sdl::window()) SDL_GetWindowSize(win, &w, &h);
    return render::Display::windowToCanvas({f.x * w, f.y * h});
}

void updateTilt() {
    auto& S = st();
    // Each key turns the phone from upright (0, -1, 0) a quarter turn; the
    // first one held wins.
    Vec3 t;
    // The tilt is added to the upright reading, so it holds the difference: (0, -1, 0) + (-1, 1,
    // 0) = (-1, 0, 0).
    if (S.left) t = {-1, 1, 0};        // on its left side: (-1, 0, 0)
    else if (S.right) t = {1, 1, 0};   // on its right side: (1, 0, 0)
    else if (S.down) t = {0, 2, 0};    // upside down: (0, 1, 0)
    else if (S.up) t = {0, 1, 1};      // face down: (0, 0, 1)
    inject::setKeyTilt(t);
}
}  // namespace

bool openSensor() {
    if (!SDL_WasInit(SDL_INIT_SENSOR) && SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return false;
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            st().sensor = SDL_SensorOpen(i);
            return st().sensor != nullptr;
        }
    return false;
}

bool handleEvent(const SDL_Event& e) {
    auto& S = st();
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also makes mouse events out of touches; without this test one touch would arrive
            // twice, as the mouse and as a finger.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            S.mouseDown = true;
            inject::pointerDown(0, render::Display::windowToCanvas({float(e.button.x), float(e.button.y)}));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !S.mouseDown) break;
            inject::pointerMove(0, render::Display::windowToCanvas({float(e.motion.x), float(e.motion.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !S.mouseDown) break;
            S.mouseDown = false;
            inject::pointerUp(0, render::Display::windowToCanvas({float(e.button.x), float(e.button.y)}));
            break;
        case SDL_FINGERDOWN: {
            int slot = freeSlot();
            S.slots[e.tfinger.fingerId] = slot;
            inject::pointerDown(slot, fingerPoint(e.tfinger));
            break;
        }
        case SDL_FINGERMOTION: {
            auto it = S.slots.find(e.tfinger.fingerId);
            if (it != S.slots.end()) inject::pointerMove(it->second, fingerPoint(e.tfinger));
            break;
        }
        case SDL_FINGERUP: {
            auto it = S.slots.find(e.tfinger.fingerId);
            if (it == S.slots.end()) break;
            inject::pointerUp(it->second, fingerPoint(e.tfinger));
            S.slots.erase(it);
            break;
        }
        case SDL_TEXTINPUT: inject::text(e.text.text); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            SDL_Scancode sc = e.key.keysym.scancode;
            if (down && (sc == SDL_SCANCODE_ESCAPE || sc == SDL_SCANCODE_AC_BACK)) inject::back();
            if (Input::textEntry()) {
                if (down && sc == SDL_SCANCODE_BACKSPACE) inject::backspace();
                if (down && (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER)) inject::enter();
                // During text entry the arrow keys and S stop here, so typing an s doesn't shake
                // the phone.
                break;
            }
            if (S.sensor) break;
            if (sc == SDL_SCANCODE_LEFT) S.left = down;
            if (sc == SDL_SCANCODE_RIGHT) S.right = down;
            if (sc == SDL_SCANCODE_UP) S.up = down;
            if (sc == SDL_SCANCODE_DOWN) S.down = down;
            updateTilt();
            // A held key sends repeated key-downs; only the first one shakes.
            if (down && !e.key.repeat && sc == SDL_SCANCODE_S) inject::shake();
            break;
        }
        default: break;
    }
    return true;
}

bool pumpEvents() {
    auto& S = st();
    // The on-screen keyboard follows the focused text input.
    if (Input::textEntry() != S.textOn) {
        S.textOn = Input::textEntry();
        S.textOn ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    bool keepRunning = true;
    SDL_Event e;
    // A quit request is remembered, but the rest of the queue is still drained.
    while (SDL_PollEvent(&e))
        if (!handleEvent(e)) keepRunning = false;
    if (S.sensor) {
        float v[3] = {0, 0, 0};
        // SDL reports m/s^2 as the device feels it; the app reads g, pointing down at rest.
        if (SDL_SensorGetData(S.sensor, v, 3) == 0)
            inject::setAcceleration({-v[0] / 9.80665f, -v[1] / 9.80665f, -v[2] / 9.80665f});
    }
    return keepRunning;
}

}  // namespace ostrel::input::sdl
