#include "games/arcade/frame/view_zone.h"

#include "platform/physics/shapes.h"

namespace ostrel::arcade {

GameObject* makeViewZone(GameObject* camera, const std::string& name, Vec2 offset, Vec2 size) {
    GameObject* zone = GameObject::create(name, camera);
    // The camera stands in front of the play plane; the zone lies on it.
    float back = camera ? -camera->transform().localPosition.z : 0;
    zone->transform().localPosition = {offset.x, offset.y, back};
    auto* box = zone->add<physics::BoxCollider2D>();
    box->setSize(size);
    box->setTrigger(true);
    return zone;
}

float viewY(const GameObject* camera) { return camera ? camera->worldPosition().y : 0; }

}  // namespace ostrel::arcade
