// A clean app world for tests that run scenes in-process: drawing offscreen,
// input and UI routing installed, sound mixed by the engine clock, an
// in-memory preference store, the translation tables in English, the
// packaged resources (artist files, generated assets, text content), local
// game services in memory and no dialog open.
#pragma once
#include <string>

namespace ostrel::test {

// Returns false when the offscreen display cannot be set up.
bool resetAppWorld();
// Destroys every object and forgets the registered scenes.
void clearAppWorld();
void frames(int n = 1);

}  // namespace ostrel::test
