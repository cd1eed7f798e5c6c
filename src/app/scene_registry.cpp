#include "app/scene_registry.h"

#include "core/widgets/dev_widgets.h"
#include "games/game_scenes.h"
#include "home/checker/checker_scene.h"
#include "home/dev_score_game.h"
#include "home/home_scene.h"
#include "online/gallery/gallery_scene.h"
#include "online/vibe/vibe_scene.h"
#include "online/voting/voting_scene.h"
#include "platform/engine/scene.h"
#include "platform/ui/dev_gallery.h"

namespace ostrel::app {

void registerScenes() {
    Scenes::add({"Home", home::buildHomeScene});
    Scenes::add({"Voting", voting::buildVotingScene});
    Scenes::add({"Gallery", gallery::buildGalleryScene});
    Scenes::add({"Vibe", vibe::buildVibeScene});
    // Every game folder's scene, "GM" + its number.
    addGameScenes();
    // Developer scenes: reached only with --scene, never from the player's screens.
    Scenes::add({"WidgetGallery", ui::buildWidgetGallery});
    Scenes::add({"DevWidgets", buildDevWidgets});
    Scenes::add({"DevScoreGame", home::buildDevScoreGame});
    Scenes::add({"Checker", home::buildCheckerScene});
}

}  // namespace ostrel::app
