// The simulation behind the components: the Box2D world, the registered
// bodies and colliders, and one fixed step.
#pragma once
#include <memory>
#include <vector>

#include "platform/engine/types.h"
#include "platform/physics/contacts.h"

class b2World;

namespace ostrel::physics {
class Collider2D;
class Rigidbody2D;
}

namespace ostrel::physics::detail {

class Listener;

class Sim {
public:
    static Sim& get();

    b2World& world() { return *world_; }
    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 g);

    void addBody(Rigidbody2D* rb);
    void removeBody(Rigidbody2D* rb);
    void addCollider(Collider2D* c);
    void removeCollider(Collider2D* c);
    // Mass from the body's settings rather than the shapes' area.
    void applyMass(Rigidbody2D& rb);

    // Builds what is missing and moves bodies to objects moved by transform.
    void sync();
    void step();
    void reset();

    Contacts& contacts() { return contacts_; }

private:
    static Rigidbody2D* bodyOnObject(const Collider2D& c);
    Sim();
    ~Sim();
    void buildBody(Rigidbody2D& rb);
    void buildCollider(Collider2D& c, Rigidbody2D* rb);
    void dropFixtures(Collider2D& c);
    void destroyBody(Rigidbody2D& rb);
    void beforeStep(float dt);
    void afterStep();

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    Vec2 gravity_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    uint64_t lastColliderId_ = 0;
    Contacts contacts_;
};

}  // namespace ostrel::physics::detail
