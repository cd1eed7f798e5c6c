// The desktop (and phone) backend of the input module: SDL events into the
// input queue. The mouse is finger 0, touch fingers take the lowest free
// numbers, Escape and the phone's back key are the back key, the arrow keys
// tilt the accelerometer and S shakes it unless a sensor is present.
#pragma once

union SDL_Event;

namespace ostrel::input::sdl {

// Reads every pending SDL event. False once the user asked to quit.
bool pumpEvents();
// Handles one event (for an app loop that polls events itself).
// Returns false for a quit request.
bool handleEvent(const SDL_Event& e);
// Opens the first accelerometer if the device has one.
bool openSensor();

}  // namespace ostrel::input::sdl
