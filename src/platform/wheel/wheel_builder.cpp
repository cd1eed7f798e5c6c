/*
 * Assembles the wheel's object tree and wires it to a PrizeWheel component on the root. The values
 * go through the component first, and the slices are then drawn from what it kept, so the picture
 * and the draw agree on count and order. Slices and labels hang under the disc and turn with it;
 * rim, hub, pointer and button hang under the root and stay still.
 */
#include "platform/wheel/wheel_builder.h"

#include <cmath>

#include "platform/render/procedural.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "platform/wheel/prize_wheel.h"

namespace ostrel::wheel {

namespace {

using ui::rectOf;

// A white disc with a soft edge: a slice is a radial fill of it, tinted.
std::shared_ptr<render::Sprite> discSprite() {
    // Made once and shared by the slices of every wheel; the colour is set on each image, not on
    // the sprite.
    static std::shared_ptr<render::Sprite> disc =
        render::Sprite::whole(render::Texture::fromImage(render::disc(256, {1, 1, 1, 1}, 1)), "wheel#disc");
    return disc;
}

std::string indexed(const char* field, int i) { return std::string(field) + "[" + std::to_string(i) + "]"; }

}  // namespace

GameObject* buildPrizeWheel(GameObject* parent, const std::string& name, const std::vector<int>& values,
                            std::function<void(int)> onResult, WheelLook look) {
    const auto& pal = ui::theme().palette;
    const float d = look.diameter;
    GameObject* root = GameObject::create(name, parent);
    rectOf(root)->setSize({d + 40, d + 170});
    auto* wheel = root->add<PrizeWheel>();
    // Must run before slices() is read: values {3, 0, 5} leave n = 2, and the widths below follow
    // from that.
    wheel->setSlices(values);
    wheel->onResult = std::move(onResult);
    const auto& slices = wheel->slices();
    const int n = static_cast<int>(slices.size());
    // Works out to 65 for any diameter (345 - 280 at 520), which puts the upper edge of the
    // wheel's d + 40 square level with the root's top and leaves the rest below for the button.
    const float top = (d + 170) * 0.5f - (d + 40) * 0.5f;  // the wheel's centre above the root's

    GameObject* rim = ui::makeImage(root, "Rim", pal.accentDark, {d + 36, d + 36});
    rim->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
    rim->get<ui::Image>()->shadowOffset = 8;
    rim->get<ui::Image>()->shadowColor = pal.shadow;
    rectOf(rim)->setPosition({0, top});

    GameObject* disc = GameObject::create("Disc", root);
    rectOf(disc)->setSize({d, d}).setPosition({0, top});
    wheel->disc = disc;
    const Color colours[] = {pal.primary, pal.secondary, pal.accent, pal.success, pal.danger, pal.secondaryDark};
    // Without slices the loop is skipped, and the test keeps the division away from 0.
    const float w = n > 0 ? 360.0f / n : 360.0f;
    for (int i = 0; i < n; ++i) {
        GameObject* slice = ui::makeImage(disc, indexed("Slice", i), discSprite(), {d, d});
        auto* img = slice->get<ui::Image>();
        // Neighbours never share a colour, the last and the first included.
        int pick = i % 6;
        // With 7 slices the last would get colour 0 again beside slice 0; it takes 2, which
        // differs from both its neighbours, 5 and 0.
        if (i == n - 1 && n > 1 && pick == 0) pick = 2;
        img->color = colours[pick];
        img->fillMethod = ui::FillMethod::Radial360;
        img->fillClockwise = true;
        img->fillAmount = 1.0f / n;
        img->raycastTarget = false;
        // Rotation is counter-clockwise positive, so the minus lays the slices out clockwise, in
        // the order WheelSpin counts them: of 4 slices, slice 1 is turned by -90.
        slice->transform().localRotation = -i * w;

        // The slice's middle, clockwise from the top and in radians, hence sine for x and cosine
        // for y. Slice 0 of 4 lies at 45 degrees, so at diameter 520 its label sits near (125,
        // 125).
        float mid = (i + 0.5f) * w * 3.14159265f / 180.0f;
        std::string text = look.sliceLabel ? look.sliceLabel(slices[i]) : std::to_string(slices[i]);
        GameObject* label = ui::makeText(disc, indexed("SliceText", i), text, ui::TextStyle::Heading, {120, 56});
        rectOf(label)->setPosition({std::sin(mid) * d * 0.34f, std::cos(mid) * d * 0.34f});
        label->transform().localRotation = -(i + 0.5f) * w;
        auto* t = label->get<ui::Text>();
        t->color = pal.textOnColor;
        t->bold = true;
    }
    GameObject* hub = ui::makeImage(root, "Hub", pal.surface, {d * 0.2f, d * 0.2f});
    hub->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
    hub->get<ui::Image>()->shadowOffset = 4;
    hub->get<ui::Image>()->shadowColor = pal.shadow;
    rectOf(hub)->setPosition({0, top});
    GameObject* star = ui::makeText(hub, "HubMark", "\xE2\x98\x85", ui::TextStyle::Heading, {d * 0.2f, d * 0.2f});
    star->get<ui::Text>()->color = pal.accentDark;

    GameObject* pointer = ui::makeText(root, "Pointer", "\xE2\x96\xBC", ui::TextStyle::Title, {90, 90});
    rectOf(pointer)->setPosition({0, top + d * 0.5f + 8});
    pointer->get<ui::Text>()->color = pal.text;
    pointer->get<ui::Text>()->fontSize = 72;

    // The handler holds a bare pointer to the wheel, so the button must not outlive that
    // component.
    GameObject* button = ui::makeButton(root, "Spin()", look.spinLabel, [wheel] { wheel->Spin(); },
                                        ui::ButtonStyle::Accent, {300, 96});
    rectOf(button)->setAnchor({0.5f, 0}).setPivot({0.5f, 0}).setPosition({0, 0});
    wheel->spinButton = button->get<ui::Button>();
    // Needed once spinButton is set, so that the button takes on the armed state; with no slices
    // it ends up not interactable.
    wheel->Rearm();
    return root;
}

}  // namespace ostrel::wheel
