/*
 * Builds an accent button in two rows, the name hanging from the top edge and the price and coin
 * standing on the bottom edge, and hands the price text back through priceText so that it can
 * change without touching the name.
 */
#include "games/puzzle/frame/priced_help.h"

#include "games/puzzle/frame/scene_kit.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel::puzzle {

GameObject* makePricedHelp(GameObject* parent, const std::string& name, const std::string& label, int price,
                           std::function<void()> onClick, Ref<ui::Text>& priceText, Vec2 size) {
    using ui::rectOf;
    const ui::Palette& p = ui::theme().palette;
    GameObject* b = ui::makeButton(parent, name, label, std::move(onClick), ui::ButtonStyle::Accent, size);
    if (GameObject* t = b->find("Text"))
        rectOf(t)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -8}).setSize({size.x - 20, 48});
    GameObject* cost = ui::makeText(b, "Price", std::to_string(price), ui::TextStyle::Heading, {90, 44},
                                    ui::TextAnchor::MiddleLeft);
    ui::boldLabel(cost, p.textOnColor);
    // The 90-unit price box centred at 44 spans -1 to 89 from the middle, and the 40-unit coin at
    // -34 spans -54 to -14, so they stand side by side with 13 units between.
    rectOf(cost)->setAnchor({0.5f, 0}).setPivot({0.5f, 0}).setPosition({44, 8});
    priceText = cost->get<ui::Text>();
    if (auto c = sprite("Sprites/coin")) {
        GameObject* coin = ui::makeImage(b, "Coin", c, {40, 40});
        // The coin takes no pointer hits, so a tap on it falls to the button underneath.
        coin->get<ui::Image>()->raycastTarget = false;
        rectOf(coin)->setAnchor({0.5f, 0}).setPivot({0.5f, 0}).setPosition({-34, 10});
    }
    return b;
}

}  // namespace ostrel::puzzle
