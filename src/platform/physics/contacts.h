// Contact bookkeeping: which collider pairs touch, the enter and exit events
// that follow from it, and their delivery after the step.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class b2World;

namespace ostrel {
class GameObject;
}

namespace ostrel::physics {
class Collider2D;
}

namespace ostrel::physics::detail {

class Contacts {
public:
    // A pair that Box2D saw begin during the step (it may have ended again).
    void begun(Collider2D* a, Collider2D* b);
    // Finds every touching pair among the colliders, then turns the change
    // since the last step into events.
    void update(b2World& world, const std::vector<Collider2D*>& colliders);
    // Delivers the events, including those that the calls themselves cause.
    void dispatch();
    // The collider leaves: its pairs end, live partners get their exit.
    void removeCollider(const Collider2D* c);
    // Forgets every pair and event without a call.
    void clear();

private:
    struct Touch {
        uint64_t a, b;  // collider ids, a < b
        Collider2D *ca, *cb;
        bool trigger;
        bool now;  // still touching after the step
    };
    struct Pair {
        uint64_t a, b;
        bool trigger;
        bool enteredA = false, enteredB = false;  // the enter reached that side
        std::weak_ptr<GameObject> oa, ob;
    };
    enum class Kind { Enter, Exit, Brief };
    struct Event {
        Kind kind;
        uint64_t a, b;
        bool trigger;
        bool enteredA, enteredB;
        std::shared_ptr<GameObject> oa, ob;  // held so an exit can still name the dead side
    };
    void collect(b2World& world, const std::vector<Collider2D*>& colliders);
    void diff();
    Pair* findPair(uint64_t a, uint64_t b);
    void handle(Event& e);

    std::vector<Touch> touching_, begun_;
    std::vector<Pair> pairs_, next_;  // sorted by (a, b)
    std::vector<Event> events_, enters_;
};

}  // namespace ostrel::physics::detail
