/*
 * Assembles small canvas parts from the shared ui makers: each maker creates its element under the
 * given parent, adjusts the component and returns the part a game goes on using. The face lists
 * come from the sprite helpers of scene_kit and live in function statics, so callers share one
 * vector by reference. Images made by the disc, photo and pill makers turn raycastTarget off, so
 * they take no taps from what lies around them.
 */
#include "games/arcade/frame/canvas_kit.h"

#include <cmath>

#include "core/save/temp_save.h"
#include "games/arcade/frame/scene_kit.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel::arcade {

const std::vector<std::shared_ptr<render::Sprite>>& memberFaces() {
    static std::vector<std::shared_ptr<render::Sprite>> faces;
    // An empty list means nothing is loaded yet, so a call that found no picture at all searches
    // again next time.
    if (faces.empty())
        for (int i = 0; i < tempSave::kMemberCount; ++i) {
            auto s = sprite("Members/face" + std::to_string(i));
            if (!s) s = sprite("Members/m" + std::to_string(i));
            // A member with neither picture is skipped and later faces move up: without member 2,
            // index 2 holds member 3.
            if (s) faces.push_back(s);
        }
    return faces;
}

const std::vector<std::shared_ptr<render::Sprite>>& memberFaceDiscs() {
    static std::vector<std::shared_ptr<render::Sprite>> discs;
    if (discs.empty())
        for (int i = 0; i < tempSave::kMemberCount; ++i) {
            auto s = roundSprite("Members/face" + std::to_string(i));
            // roundSprite keeps one cut per path, so this fallback is the same disc that
            // memberDiscs hands out.
            if (!s) s = roundSprite("Members/m" + std::to_string(i));
            if (s) discs.push_back(s);
        }
    return discs;
}

GameObject* makePlayCanvas(const std::string& name, int sortingOrder) { return ui::makeCanvas(name, sortingOrder); }

GameObject* makePivot(GameObject* parent, const std::string& name, Vec2 at) {
    GameObject* pivot = GameObject::create(name, parent);
    ui::rectOf(pivot)->setSize({0, 0}).setPosition(at);
    return pivot;
}

physics::CircleCollider2D* addCanvasTrigger(GameObject* o, float radius) {
    auto* c = o->add<physics::CircleCollider2D>();
    c->setRadius(radius);
    c->setTrigger(true);
    return c;
}

GameObject* makeDisc(GameObject* parent, const std::string& name, float size, Color color) {
    GameObject* o = ui::makeImage(parent, name, color, {size, size});
    o->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
    o->get<ui::Image>()->raycastTarget = false;
    return o;
}

ui::Image* makePhotoFrame(GameObject* parent, const std::string& frameName, Vec2 size,
                          std::shared_ptr<render::Sprite> photo) {
    const auto& t = ui::theme();
    constexpr float kBorder = 12;
    GameObject* frame = ui::makeImage(parent, frameName, t.palette.surface, size, t.cornerRadius);
    auto* fi = frame->get<ui::Image>();
    fi->shadowOffset = t.shadowOffset;
    fi->shadowColor = t.palette.shadow;
    fi->raycastTarget = false;
    // The border comes off both sides: a 200 by 240 frame holds a 176 by 216 photo, so `size` must
    // exceed 24 each way.
    GameObject* pic = ui::makeImage(frame, "Photo", std::move(photo), {size.x - 2 * kBorder, size.y - 2 * kBorder});
    auto* img = pic->get<ui::Image>();
    img->raycastTarget = false;
    return img;
}

ui::Text* makeCountPill(GameObject* parent, const std::string& pillName, const std::string& textName, Vec2 size,
                        Color fill) {
    const auto& p = ui::theme().palette;
    // A corner radius of half the height makes the ends full half circles.
    GameObject* pill = ui::makeImage(parent, pillName, fill, size, size.y / 2);
    auto* pi = pill->get<ui::Image>();
    pi->shadowOffset = 5;
    pi->shadowColor = p.primaryDark;
    pi->raycastTarget = false;
    GameObject* txt = ui::makeText(pill, textName, "", ui::TextStyle::Title, size);
    ui::Text* text = ui::boldLabel(txt, p.primary);
    // The font follows the pill's height, cut to a whole number: 96 high gives 59. The text stays
    // empty until the caller fills it.
    text->fontSize = int(size.y * 0.62f);
    return text;
}

float normalizedDegrees(float degrees) {
    // fmod keeps the sign of its input: 370 gives 10, but -90 stays -90 and needs the added turn
    // to become 270.
    float a = std::fmod(degrees, 360.f);
    if (a < 0) a += 360.f;
    // A tiny negative angle such as -0.000001 rounds to exactly 360 once the turn is added, which
    // would break the half-open range.
    return a >= 360.f ? 0.f : a;
}

}  // namespace ostrel::arcade
