/*
 * Links a level game to the scene's lives manager, and accepts a null manager wherever one is
 * passed, so that a scene without lives plays on with no limit.
 */
#include "games/puzzle/frame/lives_gate.h"

#include "core/ads/ads_network.h"
#include "core/lives/life_manager.h"
#include "core/save/my_utils.h"

namespace ostrel::puzzle {

bool passLivesGate(LifeManager* lives) {
    if (!lives) return true;
    if (lives->GetTheLives() > 0) return true;
    lives->ClickShowDialog();
    return false;
}

int takeOneLife(LifeManager* lives) {
    // -1 stays apart from 0, which a caller tests for as the last life gone.
    if (!lives) return -1;
    lives->LivesToChange(-1);
    return lives->myLivesLeft;
}

AdsNetwork* attachAdverts(LifeManager* lives) {
    AdsNetwork* ads = AdsNetwork::find();
    if (ads && lives) lives->ads = ads;
    return ads;
}

void onLivesBack(Component& control, std::function<void()> reaction) {
    control.onMessage(LifeManager::kResumeMessage, [reaction = std::move(reaction)](const MessageArg&) { reaction(); });
}

void reloadTheScene() { MyUtils::replayScene(); }

}  // namespace ostrel::puzzle
