// Short effects played from the effect pool: a burst grows from `fromScale`
// to `toScale` and fades out over its lifetime, then the pool takes it back.
// A game builds one prototype per effect in its scene and declares it once
// per scene load with declareEffect; play() hands out pooled instances, so
// nothing is created during play once every instance a game needs exists.
#pragma once
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel::arcade {

class Burst : public Behaviour<Burst, "Burst"> {
public:
    float lifetime = 0.45f;  // seconds
    float fromScale = 0.4f, toScale = 1.6f;

    Burst() = default;
    // A copy finds its own renderers when it first plays.
    Burst(const Burst& o) : Behaviour(o), lifetime(o.lifetime), fromScale(o.fromScale), toScale(o.toScale) {}
    void onEnable() override;
    void update() override;

private:
    float t_ = 0;
    std::vector<render::SpriteRenderer*> sprites_;
    std::vector<float> alphas_;
};

// A hidden prototype object for a burst of `spritePath` tinted `tint`,
// `worldSize` across at scale 1, under `parent` (a root when null).
GameObject* makeBurstPrototype(const std::string& name, const std::string& spritePath, Color tint,
                               float worldSize, float lifetime, GameObject* parent = nullptr);
// Declares the effect with the pool for the lifetime of its burst; call on
// every scene load (pools are emptied by loads) before the first play.
void declareEffect(GameObject* prototype);
// Plays the next free instance at a world position; null when undeclared.
GameObject* playEffect(GameObject* prototype, Vec3 worldPosition);

}  // namespace ostrel::arcade
