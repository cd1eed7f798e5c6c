// Builds the scene "GM2" (Name Check) and sets every reference the scene sets.
#pragma once

namespace ostrel {

void buildNameCheckScene();

}  // namespace ostrel
