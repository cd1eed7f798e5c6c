// Builds the scene "GM32" (Popping Circle) and sets every reference the scene sets.
#pragma once

namespace ostrel {

void buildPoppingCircleScene();

}  // namespace ostrel
