/*
 * Builds the answer rows and fills the parallel lists of AnsOptions as it goes, so index i means
 * the same option in each list and in the button's callback. A tap runs the button's lambda into
 * UserAnswer, whose event buildAnswerPanel passes on as true or false.
 */
#include "games/music/frame/ans_options_panel.h"

#include "games/music/frame/ans_options.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel {

namespace {

using ui::rectOf;

constexpr float kRowHeight = 104;
constexpr float kGap = 24;

std::string indexed(const char* field, int i) { return std::string(field) + "[" + std::to_string(i) + "]"; }

GameObject* mark(GameObject* row, const std::string& name, Color fill, const char* glyph) {
    const auto& pal = ui::theme().palette;
    GameObject* m = ui::makeImage(row, name, fill, {64, 64});
    auto* img = m->get<ui::Image>();
    img->shape = ui::ImageShape::Ellipse;
    // The mark lies over the button, so it must not catch taps meant for the row.
    img->raycastTarget = false;
    rectOf(m)->setAnchor({1, 0.5f}).setPosition({-52, 0});
    GameObject* g = ui::makeText(m, "Glyph", glyph, ui::TextStyle::Heading, {64, 64});
    g->get<ui::Text>()->color = pal.textOnColor;
    m->setActive(false);
    return m;
}

}  // namespace

GameObject* buildAnsOptions(GameObject* parent, const std::string& name, int count, float width) {
    const auto& pal = ui::theme().palette;
    GameObject* root = GameObject::create(name, parent);
    // There is one gap fewer than rows: 4 options give 4 * 104 + 3 * 24 = 488.
    const float height = count * kRowHeight + (count - 1) * kGap;
    rectOf(root)->setSize({width + 20, height + 20});
    auto* panel = root->add<AnsOptions>();
    for (int i = 0; i < count; ++i) {
        // The centre of row i, measured from the middle of the root with the top row first: 4
        // options sit at 192, 64, -64 and -192.
        const float y = height * 0.5f - kRowHeight * 0.5f - i * (kRowHeight + kGap);
        // Created before the row and under the root, so the button covers its middle and a rim of
        // 9 on each side stays visible.
        GameObject* frame = ui::makeImage(root, indexed("_RecCheckCTN", i), pal.success, {width + 18, kRowHeight + 18},
                                          ui::theme().buttonRadius + 8);
        frame->get<ui::Image>()->raycastTarget = false;
        rectOf(frame)->setPosition({0, y});
        frame->setActive(false);

        GameObject* row = ui::makeButton(root, "UserAnswer(" + std::to_string(i) + ")", "",
                                         [panel, i] { panel->UserAnswer(i); }, ui::ButtonStyle::Ghost,
                                         {width, kRowHeight});
        rectOf(row)->setPosition({0, y});
        auto* bg = row->get<ui::Image>();
        bg->color = pal.surface;
        bg->shadowColor = pal.outline;
        GameObject* label = row->find("Text");
        label->setName(indexed("_TXTNames", i));
        // The 110 kept free on the right holds the mark, which reaches 84 in from that edge, so a
        // long title does not run under it.
        rectOf(label)->stretch(32, 8, 110, 8);
        auto* t = label->get<ui::Text>();
        t->color = pal.text;
        t->alignment = ui::TextAnchor::MiddleLeft;
        t->rich = false;  // titles are content, not markup
        panel->txtNames.push_back(t);
        panel->resCorrect.push_back(mark(row, indexed("_ResCorrect", i), pal.success, "\xE2\x9C\x93"));
        panel->resWrong.push_back(mark(row, indexed("_ResWrong", i), pal.danger, "\xE2\x9C\x97"));
        panel->recCheckCTN.push_back(frame);
    }
    return root;
}

AnsOptions* buildAnswerPanel(GameObject* parent, int count, std::function<void(bool)> answered) {
    GameObject* root = buildAnsOptions(parent, "_OptionsManager", count);
    // Anchor and pivot are both at the bottom centre, so the panel grows upwards with count and
    // its lower edge stays 50 above the parent's.
    rectOf(root)->setAnchor({0.5f, 0}).setPivot({0.5f, 0}).setPosition({0, 50});
    auto* panel = root->get<AnsOptions>();
    panel->evAnswerCorrect.add([answered] { answered(true); });
    panel->evAnswerWrong.add([answered] { answered(false); });
    return panel;
}

}  // namespace ostrel
