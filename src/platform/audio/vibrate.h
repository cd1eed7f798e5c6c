// Device vibration. The utility module installs the desktop's stand-in (a
// short screen pulse); until then a call is only logged.
#pragma once
#include <functional>

namespace ostrel::audio {

void vibrate();
void setVibrateHandler(std::function<void()> handler);  // null restores the log

}  // namespace ostrel::audio
