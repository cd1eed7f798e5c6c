/*
 * Runs a burst from the moment its object is enabled: onEnable restarts the clock, then update
 * derives scale and alpha from the elapsed share of the lifetime. Burst does not end itself;
 * declareEffect gives the pool the same lifetime, and playEffect asks the pool for an instance.
 */
#include "games/arcade/frame/effects.h"

#include <algorithm>

#include "platform/engine/clock.h"
#include "platform/engine/resources.h"
#include "platform/fxpool/effect_pool.h"

namespace ostrel::arcade {

void Burst::onEnable() {
    t_ = 0;
    if (sprites_.empty()) {
        // The renderers of an instance never change, so they are found once.
        sprites_ = gameObject().getAllInChildren<render::SpriteRenderer>(true);
        // Full alphas are noted before the first fade, so a reused instance fades from these and
        // not from what its last play left.
        for (auto* s : sprites_) alphas_.push_back(s->color.a);
    }
    // Applies the starting size and alpha at once, before the next regular update.
    update();
}

void Burst::update() {
    // A lifetime of zero or less counts as already finished, which avoids the division.
    float f = lifetime > 0 ? std::min(t_ / lifetime, 1.f) : 1.f;
    float grow = 1 - (1 - f) * (1 - f);  // fast out, slow in
    // With the default scales, half the lifetime gives grow 0.75 and scale 1.3, while alpha is
    // down to half.
    float s = fromScale + (toScale - fromScale) * grow;
    transform().localScale = {s, s, 1};
    for (size_t i = 0; i < sprites_.size(); ++i) sprites_[i]->color.a = alphas_[i] * (1 - f);
    t_ += Time::deltaTime();
}

GameObject* makeBurstPrototype(const std::string& name, const std::string& spritePath, Color tint, float worldSize,
                               float lifetime, GameObject* parent) {
    GameObject* fx = GameObject::create(name, parent);
    fx->setActive(false);
    auto* b = fx->add<Burst>();
    b->lifetime = lifetime;
    auto* sr = fx->add<render::SpriteRenderer>();
    sr->sprite = Resources::load<render::Sprite>(spritePath);
    sr->color = tint;
    sr->size = {worldSize, worldSize};
    sr->sortingOrder = 20;
    sr->raycastTarget = false;
    return fx;
}

void declareEffect(GameObject* prototype) {
    if (!prototype) return;
    // Used for a prototype that carries no Burst to read a lifetime from.
    float life = 0.5f;
    if (auto* b = prototype->get<Burst>()) life = b->lifetime;
    // Two ready copies: nothing is cloned during play unless effects overlap.
    fxpool::EffectPool::add(prototype, life, 2);
}

GameObject* playEffect(GameObject* prototype, Vec3 worldPosition) {
    return prototype ? fxpool::EffectPool::play(prototype, worldPosition) : nullptr;
}

}  // namespace ostrel::arcade
