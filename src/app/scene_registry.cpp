#include "app/scene_registry.h"

#include "app/placeholder_home.h"
#include "platform/engine/scene.h"
#include "platform/ui/dev_gallery.h"

namespace ostrel::app {

void registerScenes() {
    Scenes::add({"Home", buildPlaceholderHome});
    // Developer scenes: reached only with --scene, never from the player's screens.
    Scenes::add({"WidgetGallery", ui::buildWidgetGallery});
}

}  // namespace ostrel::app
