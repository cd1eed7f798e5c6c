/*
 * Makes the shared parts of a stage as game objects and hands back the part the caller goes on to
 * fill or wire. makeStage comes first, because the pill and the answer buttons need its DPLGame
 * and add their images to its decorImages. Photos, placed images and blocks stay out of that list.
 * The pill, placed images and blocks turn raycastTarget off, so their images take no taps.
 */
#include "games/music/double_play/dpl_stage_kit.h"

#include "platform/physics/shapes.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace ostrel::DoublePlay {

using ui::rectOf;

namespace {
// composeText clears a label and appends to the same string, so up to this length a rewrite needs
// no new memory. A longer label still works, but the string grows.
constexpr size_t kLabelRoom = 128;  // bytes reserved for a label a stage writes
const Color kLip{0.12f, 0.06f, 0.3f, 0.22f};
}  // namespace

// Needs kit.control set, since the stage is entered in its smallGames. Stages stand in that list
// in the order they are made.
DPLGame* makeStage(const StageKit& kit, const std::string& name, float duration, bool timeUpIsFail) {
    GameObject* root = GameObject::create(name, kit.pool);
    rectOf(root)->setSize(kStageSize);
    auto* game = root->add<DPLGame>();
    game->mainControl = kit.control;
    game->myDuration = duration;
    game->timeUpIsFail = timeUpIsFail;
    root->setActive(false);
    kit.control->smallGames.push_back(game);
    return game;
}

ui::Text* questionPill(DPLGame* game, float y, float width, ui::TextStyle style) {
    const auto& t = ui::theme();
    // The corner radius of 48 is half the height of 96, which makes the ends of the pill round.
    GameObject* pill = ui::makeImage(&game->gameObject(), "QuestionPill", t.palette.primary, {width, 96}, 48);
    rectOf(pill)->setPosition({0, y});
    auto* img = pill->get<ui::Image>();
    img->shadowOffset = t.shadowOffset;
    img->shadowColor = kLip;
    img->raycastTarget = false;
    game->decorImages.push_back(img);
    // The text box is 40 narrower than the pill, 20 on each side: the default width of 540 leaves
    // 500.
    GameObject* txt = ui::makeText(pill, "Question", "", style, {width - 40, 84});
    auto* text = txt->get<ui::Text>();
    text->color = t.palette.textOnColor;
    text->rich = false;
    text->wrap = false;  // one line, smaller when long
    text->minSize = 20;
    text->text.reserve(kLabelRoom);
    return text;
}

GameObject* answerButton(DPLGame* game, GameObject* parent, const std::string& name, Vec2 size, Vec2 at,
                         std::function<void()> onClick, const std::string& label, ui::TextStyle style) {
    const auto& t = ui::theme();
    GameObject* b = ui::makeButton(parent, name, label, std::move(onClick), ui::ButtonStyle::Primary, size);
    rectOf(b)->setPosition(at);
    auto* img = b->get<ui::Image>();
    img->shadowColor = kLip;
    game->decorImages.push_back(img);
    ui::Text* text = labelOf(b);
    // makeButton is given no text style, so the size for `style` is set on the finished label.
    text->fontSize = t.sizeOf(style);
    text->rich = false;
    text->text.reserve(kLabelRoom);
    return b;
}

// Finds the label by the child name "Text" and gives null for an object without such a child, a
// photoButton's picture for example.
ui::Text* labelOf(GameObject* button) {
    GameObject* t = button->find("Text");
    return t ? t->get<ui::Text>() : nullptr;
}

// The button sits on the image object itself, so there is no separate label or frame.
GameObject* photoButton(GameObject* parent, const std::string& name, std::shared_ptr<render::Sprite> picture,
                        Vec2 size, Vec2 at, std::function<void()> onClick) {
    GameObject* o = ui::makeImage(parent, name, std::move(picture), size);
    rectOf(o)->setPosition(at);
    o->add<ui::Button>()->onClick = std::move(onClick);
    return o;
}

GameObject* placedImage(GameObject* parent, const std::string& name, std::shared_ptr<render::Sprite> sprite,
                        Color color, Vec2 size, Vec2 at, Vec2 pivot) {
    GameObject* o = ui::makeImage(parent, name, std::move(sprite), size);
    // `at` places the pivot, which is the centre unless the caller passes another one.
    rectOf(o)->setPivot(pivot).setPosition(at);
    auto* img = o->get<ui::Image>();
    img->color = color;
    img->raycastTarget = false;
    return o;
}

GameObject* placedBlock(GameObject* parent, const std::string& name, Color color, Vec2 size, Vec2 at, float radius,
                        Vec2 pivot) {
    GameObject* o = ui::makeImage(parent, name, color, size, radius);
    rectOf(o)->setPivot(pivot).setPosition(at);
    o->get<ui::Image>()->raycastTarget = false;
    return o;
}

void addTriggerArea(GameObject* o, Vec2 size, Vec2 offset) {
    auto* c = o->add<physics::BoxCollider2D>();
    c->setSize(size);
    c->setOffset(offset);
    c->setTrigger(true);
}

}  // namespace ostrel::DoublePlay
