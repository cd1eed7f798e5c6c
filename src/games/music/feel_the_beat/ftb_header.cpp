/*
 * Builds the band, back button, title and subtitle as one object and returns it for the caller to
 * place more parts on. The children hang from the band's top edge, so their negative y offsets
 * count downward from there.
 */
#include "games/music/feel_the_beat/ftb_header.h"

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel {

GameObject* buildFtbHeader(GameObject* parent, const std::string& backName, std::function<void()> onBack,
                           const std::string& title, const std::string& subtitle) {
    using ui::rectOf;
    const auto& pal = ui::theme().palette;
    GameObject* header = ui::makeImage(parent, "Header", pal.primary, {720, kFtbHeaderHeight});
    auto* hi = header->get<ui::Image>();
    hi->gradient = true;
    hi->gradientTop = pal.secondary;
    rectOf(header)->setAnchors({0, 1}, {1, 1}).setPivot({0.5f, 1}).setPosition({0, 0});
    // The anchors already span the parent's width, so a width delta of 0 fills it exactly; the 720
    // passed above no longer matters.
    rectOf(header)->sizeDelta = {0, kFtbHeaderHeight};
    GameObject* back = ui::makeButton(header, backName, "\xE2\x86\x90", std::move(onBack), ui::ButtonStyle::Ghost,
                                      {88, 88});
    rectOf(back)->setAnchor({0, 1}).setPosition({70, -80});
    // One line between the back button and the right edge's buttons.
    GameObject* t = ui::makeText(header, "Title", title, ui::TextStyle::Title, {500, 70});
    rectOf(t)->setAnchor({0.5f, 1}).setPosition({0, kFtbTitleY});
    auto* tt = t->get<ui::Text>();
    tt->color = pal.textOnColor;
    // Without wrapping, a long title shrinks to fit, down to size 28, and does not grow a second
    // line toward the subtitle.
    tt->wrap = false;
    tt->bestFit = true;
    tt->minSize = 28;
    GameObject* sub = ui::makeText(header, "Subtitle", subtitle, ui::TextStyle::Body, {600, 44});
    rectOf(sub)->setAnchor({0.5f, 1}).setPosition({0, -218});
    sub->get<ui::Text>()->color = {1, 1, 1, 0.85f};
    return header;
}

}  // namespace ostrel
