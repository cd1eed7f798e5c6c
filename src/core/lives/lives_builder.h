// The lives bar as a level-game scene adds it: five hearts with the time to
// the next life over the first empty one (a tap opens the lives dialog), and
// the lives dialog: the countdown, restore for 30 coins, restore by a
// rewarded video, close (home at 0 lives). Returns the object "LifeManager"
// (the bar). `wallet` pays for the restore (the scene's FlowerManager);
// `gameControl` receives "MakeResumeFromNoLife". Both may be null.
//
//   GameObject* lives = buildLivesBar(topBar, coins, &gameObject());
//   LifeManager* lm = lives->get<LifeManager>();
//   if (lm->GetTheLives() == 0) lm->ClickShowDialog();
#pragma once
#include "platform/engine/object.h"

namespace ostrel {

class FlowerManager;

GameObject* buildLivesBar(GameObject* parent, FlowerManager* wallet = nullptr, GameObject* gameControl = nullptr);

}  // namespace ostrel
