#include "app/scene_registry.h"

#include "core/widgets/dev_widgets.h"
#include "games/arcade/angle_jump/ag_scene.h"
#include "games/music/feel_the_beat/ftb_scene.h"
#include "games/puzzle/find_differences/df_scene.h"
#include "home/checker/checker_scene.h"
#include "home/dev_score_game.h"
#include "home/home_scene.h"
#include "online/voting/voting_scene.h"
#include "platform/engine/scene.h"
#include "platform/ui/dev_gallery.h"

namespace ostrel::app {

void registerScenes() {
    Scenes::add({"Home", home::buildHomeScene});
    Scenes::add({"Voting", voting::buildVotingScene});
    Scenes::add({"GM17", buildAngleJumpScene});
    Scenes::add({"GM20", buildFeelTheBeatScene});
    Scenes::add({"GM18", buildFindDifferencesScene});
    // Developer scenes: reached only with --scene, never from the player's screens.
    Scenes::add({"WidgetGallery", ui::buildWidgetGallery});
    Scenes::add({"DevWidgets", buildDevWidgets});
    Scenes::add({"DevScoreGame", home::buildDevScoreGame});
    Scenes::add({"Checker", home::buildCheckerScene});
}

}  // namespace ostrel::app
