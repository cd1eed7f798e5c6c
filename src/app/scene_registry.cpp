#include "app/scene_registry.h"

#include "app/placeholder_home.h"
#include "platform/engine/scene.h"

namespace ostrel::app {

void registerScenes() {
    Scenes::add({"Home", buildPlaceholderHome});
}

}  // namespace ostrel::app
