// Builds the scene "GM37" (Name Clock) and sets every reference the scene sets.
#pragma once

namespace ostrel {

void buildNameClockScene();

}  // namespace ostrel
