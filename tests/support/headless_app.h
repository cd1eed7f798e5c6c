// The whole app, started once for a test program (headless, seed 1, a data
// folder of its own, services pointing nowhere until a test points them at
// a server), for scene tests that drive it with harness scripts. Add
// headless_app.cpp to the program's sources; it registers the start-up.
#pragma once
#include <string>

namespace ostrel::test {

// Runs a harness script; a failure comes with the harness output.
void runScript(const std::string& script);

}  // namespace ostrel::test
