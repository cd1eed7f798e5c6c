/*
 * Creates child objects and fits them with configured components, each builder returning what it
 * made so the caller can go on adjusting it. None of them tests its object for null, so addSprite,
 * addSound and addCharacterBody need an existing one, such as part returns.
 */
#include "games/arcade/frame/scene_parts.h"

#include "platform/audio/clip.h"
#include "platform/engine/resources.h"
#include "platform/physics/shapes.h"

namespace ostrel::arcade {

GameObject* part(GameObject* parent, const std::string& name, Vec3 at) {
    GameObject* o = GameObject::create(name, parent);
    o->transform().localPosition = at;
    return o;
}

render::SpriteRenderer* addSprite(GameObject* o, const std::string& path, Vec2 size, int order, Color tint) {
    auto* r = o->add<render::SpriteRenderer>();
    r->sprite = sprite(path);
    r->size = size;
    r->sortingOrder = order;
    r->color = tint;
    r->raycastTarget = false;
    return r;
}

audio::AudioSource* addSound(GameObject* o, const std::string& path, float volume) {
    auto* s = o->add<audio::AudioSource>();
    s->setClip(Resources::load<audio::Clip>(path));
    s->setVolume(volume);
    return s;
}

physics::Rigidbody2D* addCharacterBody(GameObject* o, float radius, float mass) {
    auto* body = o->add<physics::Rigidbody2D>();
    body->setBodyType(physics::BodyType::Kinematic);
    body->setMass(mass);
    body->setFreezeRotation(true);
    auto* shape = o->add<physics::CircleCollider2D>();
    shape->setRadius(radius);
    // A trigger reports overlaps without pushing bodies apart, so whatever a touch should do is up
    // to the game.
    shape->setTrigger(true);
    return body;
}

}  // namespace ostrel::arcade
