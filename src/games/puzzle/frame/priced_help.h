// A help button with its name over its price beside a coin; the price is a
// caption of its own, set by the game at start ("25").
//
//   GameObject* b = puzzle::makePricedHelp(bar, "ClickBuySong()", label, 25, onClick, main->priceSong);
#pragma once
#include <functional>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/types.h"
#include "platform/ui/text.h"

namespace ostrel::puzzle {

GameObject* makePricedHelp(GameObject* parent, const std::string& name, const std::string& label, int price,
                           std::function<void()> onClick, Ref<ui::Text>& priceText, Vec2 size = {250, 104});

}  // namespace ostrel::puzzle
