/*
 * Turns a parsed layout into scene objects that start out hidden and still. The obstacles are
 * built first and their bodies kept in layout order, because the choreography names its targets by
 * index into that order. Measuring the group, renaming its obstacles and linking them to it is
 * left to GDAGroup::InitHeight, which looks up the components added here. The group's gPlayControl
 * is not set here either.
 */
#include "games/arcade/guardian/gda_group_maker.h"

#include <string>

#include "games/arcade/frame/scene_kit.h"
#include "games/arcade/guardian/gda_group.h"
#include "games/arcade/guardian/gda_obstacle.h"
#include "games/arcade/guardian/gda_plus.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel::guardian {

GameObject* makeGroup(const GroupLayout& layout, int number, const std::vector<Color>& tints, GameObject* parent) {
    GameObject* root = GameObject::create("GDA_Group_" + std::to_string(number), parent);
    root->setActive(false);
    auto* group = root->add<GDAGroup>();
    auto square = arcade::sprite("Sprites/square"), circle = arcade::sprite("Sprites/circle");
    // Group 7 with six tints takes tint 1; an empty list gives a fixed pink.
    Color fallback = tints.empty() ? Color{1, 0.5f, 0.6f, 1} : tints[size_t(number) % tints.size()];

    std::vector<physics::Rigidbody2D*> bodies;
    for (size_t i = 0; i < layout.obstacles.size(); ++i) {
        const ObstacleLayout& o = layout.obstacles[i];
        GameObject* ob = GameObject::create("Obstacle", root);
        ob->transform().localPosition = {o.x, o.y, 0};
        ob->transform().localRotation = o.rot;
        ob->transform().localScale = {o.w, o.h, 1};
        auto* art = ob->add<render::SpriteRenderer>();
        art->sprite = o.shape == ObstacleShape::Box ? square : circle;
        art->size = {1, 1};
        art->color = o.color.value_or(fallback);
        art->sortingOrder = 4;
        art->raycastTarget = false;
        // Art and collider are one unit across; the local scale set above gives them their size in
        // the field.
        if (o.shape == ObstacleShape::Box)
            ob->add<physics::BoxCollider2D>()->setSize({1, 1});
        else
            ob->add<physics::CircleCollider2D>()->setRadius(0.5f);
        auto* body = ob->add<physics::Rigidbody2D>();
        // Held still until CallActionAtStart makes it dynamic.
        body->setBodyType(physics::BodyType::Kinematic);
        bodies.push_back(body);
        ob->add<GDAObstacle>()->body = body;
    }
    // The group's box, sized by InitHeight, lets the walls see it come and go.
    root->add<physics::BoxCollider2D>()->setTrigger(true);

    if (layout.plus.present) {
        auto* plus = root->add<GDAPlus>();
        plus->delayStart = layout.plus.delayStart;
        plus->stepBetween = layout.plus.stepBetween;
        for (size_t i = 0; i < layout.plus.forceTargets.size(); ++i) {
            // There is no range check here: the parser refuses targets past the last obstacle, and
            // a layout from elsewhere must keep the same rule.
            plus->afTargets.push_back(bodies[size_t(layout.plus.forceTargets[i])]);
            plus->afVector.push_back(layout.plus.forces[i]);
        }
        for (int t : layout.plus.gravityTargets) plus->grTargets.push_back(bodies[size_t(t)]);
        for (size_t i = 0; i < layout.plus.torqueTargets.size(); ++i) {
            plus->tqTarget.push_back(bodies[size_t(layout.plus.torqueTargets[i])]);
            plus->tqForce.push_back(layout.plus.torques[i]);
        }
        // A template with a bare plus line leaves all three false, so runActions starts nothing.
        plus->bindForce = !plus->afTargets.empty();
        plus->bindGravity = !plus->grTargets.empty();
        plus->bindTorque = !plus->tqTarget.empty();
        group->plus = plus;
    }
    return root;
}

}  // namespace ostrel::guardian
