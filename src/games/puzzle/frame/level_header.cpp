/*
 * Lays out the top row of a play panel from fixed offsets and returns the level text, so the
 * caller can replace the starting "Level 1" as levels change.
 */
#include "games/puzzle/frame/level_header.h"

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel::puzzle {

ui::Text* makeLevelHeader(GameObject* play, const std::string& question, std::function<void()> onHome,
                          const std::string& textName) {
    using ui::rectOf;
    const ui::Palette& p = ui::theme().palette;
    GameObject* pill = ui::makePanel(play, "LevelPill", {220, 64});
    pill->get<ui::Image>()->cornerRadius = 32;
    rectOf(pill)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({24, -10});
    GameObject* lvl = ui::makeText(pill, textName, "Level 1", ui::TextStyle::Heading, {200, 56});
    ui::boldLabel(lvl, p.text);
    GameObject* ask = ui::makeText(play, "Question", question, ui::TextStyle::Body, {350, 64},
                                   ui::TextAnchor::MiddleRight);
    ui::boldLabel(ask, p.textMuted);
    // The home button takes 24 to 108 from the right edge, so ending the question at 128 leaves a
    // gap of 20.
    rectOf(ask)->setAnchor({1, 1}).setPivot({1, 1}).setPosition({-128, -10});
    GameObject* home = ui::makeButton(play, "ClickQuit()", "\u2302", std::move(onHome), ui::ButtonStyle::Secondary,
                                      {84, 72});
    // Starting at 6 with height 72 puts its centre 42 below the top, level with the pill's 10 +
    // 32.
    rectOf(home)->setAnchor({1, 1}).setPivot({1, 1}).setPosition({-24, -6});
    return lvl->get<ui::Text>();
}

}  // namespace ostrel::puzzle
