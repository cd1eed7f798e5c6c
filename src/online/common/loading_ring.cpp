/*
 * Assembles the waiting sign from a ring image, a rotation component and a dot parented to the
 * ring. The caller owns showing and hiding the returned object.
 */
#include "online/common/loading_ring.h"

#include "core/widgets/spins.h"
#include "platform/engine/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel::online {

GameObject* makeLoadingRing(GameObject* parent, const std::string& name, float size) {
    using namespace ui;
    GameObject* sign = GameObject::create(name, parent);
    rectOf(sign)->setSize({size, size});
    auto* img = sign->add<Image>();
    // Neither ring nor dot is a raycast target, so the sign does not take taps meant for a button
    // it covers.
    img->raycastTarget = false;
    img->sprite = Resources::load<render::Sprite>("Sprites/ring");
    img->color = theme().palette.secondary;
    // Without the sprite a plain ellipse stands in.
    if (!img->sprite) img->shape = ImageShape::Ellipse;
    auto* spin = sign->add<LiteUIRotate>();
    spin->theRect = rectOf(sign);
    spin->theAng = -4;
    GameObject* dot = makeImage(sign, "Dot", theme().palette.primary, {size * 0.22f, size * 0.22f});
    dot->get<Image>()->shape = ImageShape::Ellipse;
    dot->get<Image>()->raycastTarget = false;
    // Everything scales with size: at 56 the dot is about 12.3 wide and sits about 4.5 below the
    // ring's top edge.
    rectOf(dot)->setAnchor({0.5f, 1}).setPosition({0, -size * 0.08f});
    return sign;
}

}  // namespace ostrel::online
