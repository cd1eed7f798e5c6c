// Start-up, the frame loop and shut-down of the program.
#pragma once
#include "app/options.h"

namespace ostrel::app {

// Opens the store, loads content, points the clients at the server, starts
// the front-end and registers the scenes. False when the program cannot run.
bool start(const Options& options);
// Loads the first scene (the --scene one, else scene 0), as the app would.
void loadFirstScene(const Options& options);
// Loads a scene by name the way the launcher reaches it: a game scene "GM" + N
// first sets the current-game slot to N.
bool enterScene(const std::string& name);
// One frame. Headless frames are exactly 1/120 s; while network requests are
// in flight a headless frame first waits (up to 1/120 s of real time) for one
// of them to progress.
void stepFrame();
// The desktop loop, until the window closes or the app quits.
int runWindowLoop();
void stop();
bool isHeadless();
void requestQuit();

}  // namespace ostrel::app
