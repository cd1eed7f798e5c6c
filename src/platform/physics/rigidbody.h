// A physics body on an object. Colliders on the same object are its shapes;
// while the component is disabled they are static ones that follow the
// transform. Settings may change at any time, also while the body simulates.
#pragma once
#include "platform/engine/component.h"
#include "platform/engine/types.h"

class b2Body;

namespace ostrel::physics {

class Collider2D;
namespace detail {
class Sim;
}

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D : public Behaviour<Rigidbody2D, "Rigidbody2D"> {
public:
    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType t);

    Vec2 velocity() const;  // metres per second
    void setVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second, counter-clockwise
    void setAngularVelocity(float degPerSecond);

    // A force (newtons) or torque (newton-metres) that acts during the next
    // 0.02 s step only.
    void addForce(Vec2 force);
    void addTorque(float torque);
    // An impulse (newton-seconds): the velocity changes at once.
    void addImpulse(Vec2 impulse);

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    float mass() const { return mass_; }  // kilograms, whatever the shapes' area
    void setMass(float kg);
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    // Continuous collision for fast bodies, also against other moving ones.
    bool continuous() const { return continuous_; }
    void setContinuous(bool on);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool on);
    // A body that does not simulate neither moves nor touches anything.
    bool simulated() const { return simulated_; }
    void setSimulated(bool on);

    // Moves the body to a world position (rotation) during the next step,
    // sweeping through what lies between; meant for kinematic bodies.
    void movePosition(Vec2 p);
    void moveRotation(float degrees);

    // The body's pose in the world (the object's until the first step).
    Vec2 position() const;
    float rotation() const;  // degrees

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    ~Rigidbody2D() override;

private:
    friend class detail::Sim;
    friend class Collider2D;
    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    float gravityScale_ = 1;
    float mass_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    bool continuous_ = false;
    bool freezeRotation_ = false;
    bool simulated_ = true;

    // Simulation state; a copy starts without any.
    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
        b2Body* body = nullptr;
        bool registered = false;
        bool massDirty = true;
        float x = 0, y = 0, rot = 0;  // last synced object pose
        Vec2 force;
        float torque = 0;
        bool hasMove = false, hasTurn = false;
        Vec2 moveTo;
        float turnTo = 0;
        Vec2 savedVelocity;
        float savedAngular = 0;
        bool moving = false, turning = false;
        float preX = 0, preY = 0, preAngle = 0;  // body pose before the step
    } rt_;
};

}  // namespace ostrel::physics
