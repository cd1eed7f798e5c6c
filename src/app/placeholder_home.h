// A plain start screen with the app's name, until the home screen exists.
#pragma once

namespace ostrel::app {
void buildPlaceholderHome();
}
