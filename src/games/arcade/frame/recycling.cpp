/*
 * Keeps a chain going by moving its objects instead of making new ones. RecycleZone filters
 * trigger exits by name and by fellBelow, then calls `recycle`, where a game can call placeOnTop
 * to put the object back above the rest.
 */
#include "games/arcade/frame/recycling.h"

#include "games/arcade/frame/object_pool.h"
#include "platform/physics/shapes.h"

namespace ostrel::arcade {

bool fellBelow(const GameObject& zone, const GameObject& other) {
    if (!other.activeInHierarchy()) return false;
    float bottom = zone.worldPosition().y;
    // For a zone at y 10 with offset 4, height 20 and scale 1, the bottom edge is 10 + (4 - 10) =
    // 4.
    if (auto* box = zone.get<physics::BoxCollider2D>())
        bottom += (box->offset().y - box->size().y * 0.5f) * zone.lossyScale().y;
    return other.worldPosition().y < bottom;
}

void RecycleZone::onTriggerExit(GameObject& other) {
    if (other.name() != objectName || !fellBelow(gameObject(), other)) return;
    if (recycle) recycle(other);
}

void Chain::makeOnce(GameObject* prototype, GameObject* container, int count, const std::string& name) {
    if (!pool.empty()) return;
    // The copies share one name, so a single objectName in RecycleZone can match the whole pool.
    pool = clonePool(prototype, container, count, [&name](int) { return name; });
}

void Chain::placeOnTop(GameObject* obj, float x, float gap) {
    if (!obj) return;
    // The top rises before placing: after restart(-2), a gap of 3 puts the first object at 1. A
    // null object leaves the top and the count alone.
    lastY += gap;
    Vec3& p = obj->transform().localPosition;
    p = {x, lastY, p.z};
    obj->setActive(true);
    ++placed;
}

}  // namespace ostrel::arcade
