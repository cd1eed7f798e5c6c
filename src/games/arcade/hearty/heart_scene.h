// Builds the scene "GM22" (Hearty) and sets every reference the scene sets.
#pragma once

namespace ostrel {

void buildHeartyScene();

}  // namespace ostrel
