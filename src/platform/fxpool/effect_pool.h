// Pooled instances of short effects (bursts, sparks, score pops). An effect
// is a template registered with Resources::registerTemplate, or a prototype
// object. Its pool makes an instance on first need (or ahead, when asked)
// and reuses it once it is back: play() shows the next free one where asked, and it returns (hidden)
// after the effect's lifetime or when it calls fxpool::release() itself.
// Pools belong to the scene: a scene load empties them.
#pragma once
#include <cstddef>
#include <string>

#include "platform/engine/types.h"

namespace ostrel {
class GameObject;
}

namespace ostrel::fxpool {

class EffectPool {
public:
    // Declares an effect. lifetimeSeconds is scaled game time from play() to
    // the return; 0 keeps an instance out until it is released. ready
    // instances are made at once (hidden), so that the first plays clone
    // nothing during the game. Declaring an effect again changes its
    // lifetime and tops its instances up to ready.
    static void add(const std::string& templatePath, float lifetimeSeconds, size_t ready = 0);
    static void add(GameObject* prototype, float lifetimeSeconds, size_t ready = 0);

    // Shows the next free instance at a world position, under parent (the
    // pool's own root object when null), keeping the effect's own rotation
    // and scale. Null for an effect that was never declared.
    static GameObject* play(const std::string& templatePath, Vec3 worldPosition, GameObject* parent = nullptr);
    static GameObject* play(GameObject* prototype, Vec3 worldPosition, GameObject* parent = nullptr);

    // Instances made so far, and those out of the pool now.
    static size_t instances(const std::string& templatePath);
    static size_t instances(GameObject* prototype);
    static size_t inUse(const std::string& templatePath);
    static size_t inUse(GameObject* prototype);

    // Every instance of every effect goes back (a game that starts again).
    static void releaseAll();
    // Forgets every pool (scene loads do this; tests too).
    static void reset();
};

// Returns the instance that obj belongs to (obj or an ancestor) to its pool.
// Returns false when obj is part of no pooled instance.
bool release(GameObject* obj);

}  // namespace ostrel::fxpool
