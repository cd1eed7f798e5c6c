// The coin wallet as a scene adds it: a coin counter (balance, a "+" that
// opens the coin dialog, a marker while the free gift is ready) and the coin
// dialog with both offers. Returns the object "FlowerManager" (the counter);
// its FlowerManager is ready for SpendCash / GainSomeCash / CheckCollect.
//
//   GameObject* wallet = buildWallet(topBar);
//   ui::rectOf(wallet)->setAnchor({1, 1}).setPivot({1, 1}).setPosition({-24, -24});
//   FlowerManager* coins = wallet->get<FlowerManager>();
//
// The dialog goes on the canvas of `parent`, above the scene's other panels.
#pragma once
#include "platform/engine/object.h"

namespace ostrel {

class FlowerManager;

GameObject* buildWallet(GameObject* parent);

}  // namespace ostrel
