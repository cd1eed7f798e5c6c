// Every scene of the app, by name and build index. "Home" is scene 0.
#pragma once

namespace ostrel::app {

void registerScenes();

}  // namespace ostrel::app
