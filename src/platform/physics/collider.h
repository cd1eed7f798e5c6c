// Base of the colliders: where the shape sits on its object, whether it is
// a trigger area or solid, and its surface. The shape itself is built by the
// box, circle and edge colliders (shapes.h).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/types.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace ostrel::physics {

class Rigidbody2D;
namespace detail {
class Contacts;
class Sim;
}

class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& o);
    ~Collider2D() override;

    Vec2 offset() const { return offset_; }  // metres, in the object's axes (scaled)
    void setOffset(Vec2 o);
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);
    float friction() const { return friction_; }
    void setFriction(float f);
    float bounciness() const { return bounciness_; }  // 0 = no bounce, 1 = elastic
    void setBounciness(float b);

    // The enabled body on this object that carries the shape, or null.
    // Kept up to date as bodies come and go, while the collider is enabled.
    Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
    uint64_t colliderId() const { return id_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    // Adds this collider's fixtures to body for an object of lossy scale
    // `scale`; `def` carries the shared settings. Degenerate shapes add none.
    virtual void buildFixtures(b2Body& body, Vec2 scale, b2FixtureDef& def) = 0;
    // Shape settings changed: rebuild before the next step.
    void markDirty() { dirty_ = true; }
    b2Fixture* addFixture(b2Body& body, b2FixtureDef& def);

private:
    friend class detail::Contacts;
    friend class detail::Sim;
    Vec2 offset_;
    bool trigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;

    // Simulation state; never copied.
    uint64_t id_ = 0;
    bool registered_ = false;
    bool dirty_ = true;
    Rigidbody2D* rigidbody_ = nullptr;  // see attachedRigidbody()
    b2Body* body_ = nullptr;  // the Rigidbody2D's body, or our own static one
    bool ownsBody_ = false;
    std::vector<b2Fixture*> fixtures_;
    Vec2 builtScale_;
    float poseX_ = 0, poseY_ = 0, poseRot_ = 0;  // own body's last synced pose
};

}  // namespace ostrel::physics
