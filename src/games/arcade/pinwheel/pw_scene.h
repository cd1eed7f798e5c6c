// The scene "GM11": camera, the wheel with its four catchers, the block
// template and column, the effects and the panels (the instructions with
// their demonstration), with every reference a scene sets wired here.
#pragma once

namespace ostrel {

void buildPinwheelScene();

}  // namespace ostrel
