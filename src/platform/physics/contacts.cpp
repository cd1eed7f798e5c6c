/*
 * Turns overlaps between colliders into enter and exit calls on their objects. After a physics
 * step the overlapping pairs are gathered afresh, merged with those noted while the step ran, and
 * compared with the sorted list of known pairs; the differences become queued events. Delivery is
 * a separate pass that looks up the known pair again around its calls, because the game code it
 * runs may hide objects or remove colliders. Pairs are keyed by two collider ids, lower first, and
 * both the comparison and the lookup rely on that order.
 */
#include "platform/physics/contacts.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/physics/collider.h"

namespace ostrel::physics::detail {

namespace {
Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

bool live(const GameObject* o) { return o && !o->destroyed() && o->activeInHierarchy(); }

bool keyLess(uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) { return a1 < a2 || (a1 == a2 && b1 < b2); }

// Calls every enabled component of obj, as long as obj stays live.
void deliver(GameObject& obj, GameObject& other, bool trigger, bool enter) {
    // The count is taken once, so components that a call adds are not reached by this event; the
    // second bound ends the loop if a call shrinks the list.
    size_t n = obj.components().size();
    for (size_t i = 0; i < n && i < obj.components().size(); ++i) {
        if (!live(&obj)) return;
        Component* c = obj.components()[i].get();
        if (!c->enabled()) continue;
        if (trigger)
            enter ? c->onTriggerEnter(other) : c->onTriggerExit(other);
        else
            enter ? c->onCollisionEnter(other) : c->onCollisionExit(other);
    }
}

}  // namespace

void Contacts::begun(Collider2D* a, Collider2D* b) {
    if (!a || !b || &a->gameObject() == &b->gameObject()) return;
    // One key per pair, whichever fixture Box2D names first: ids 7 and 3 become (3, 7), the same
    // key that collect() produces.
    if (a->colliderId() > b->colliderId()) std::swap(a, b);
    begun_.push_back({a->colliderId(), b->colliderId(), a, b, a->isTrigger() || b->isTrigger(), false});
}

void Contacts::update(b2World& world, const std::vector<Collider2D*>& colliders) {
    collect(world, colliders);
    diff();
}

// Every pair whose shapes overlap now, whatever their body types: Box2D
// keeps no contacts between two bodies that are not dynamic.
void Contacts::collect(b2World& world, const std::vector<Collider2D*>& colliders) {
    // Candidates from the broad phase, tested shape against shape.
    struct Query : b2QueryCallback {
        Contacts* self;
        Collider2D* c;
        b2Fixture* f;
        bool ReportFixture(b2Fixture* other) override {
            Collider2D* d = colliderOf(other);
            // Each pair once (from its lower id), never within one object.
            if (!d || d->colliderId() <= c->colliderId() || &d->gameObject() == &c->gameObject()) return true;
            // The query only compares bounding boxes, so the shapes themselves are tested here.
            // Child index 0 is enough because box, circle and single-edge shapes have one child
            // each.
            if (b2TestOverlap(f->GetShape(), 0, other->GetShape(), 0, f->GetBody()->GetTransform(),
                              other->GetBody()->GetTransform()))
                self->touching_.push_back(
                    {c->colliderId(), d->colliderId(), c, d, c->isTrigger() || d->isTrigger(), true});
            return true;
        }
    };
    touching_.clear();
    Query q;
    q.self = this;
    for (Collider2D* c : colliders) {
        for (b2Fixture* f : c->fixtures_) {
            b2Body* body = f->GetBody();
            // A collider's fixtures share one body, so a disabled body rules out the rest of them
            // too.
            if (!body->IsEnabled()) break;
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
            q.c = c;
            q.f = f;
            world.QueryAABB(&q, box);
        }
    }
    // Pairs that touched during the step only count too, once.
    touching_.insert(touching_.end(), begun_.begin(), begun_.end());
    begun_.clear();
    // Sorting brings duplicates together: several fixtures of one collider may report the same
    // pair, and begun_ may repeat it. unique() keeps the first of each run, so for (3, 7) found
    // both as touching and as begun, the touching entry survives.
    std::sort(touching_.begin(), touching_.end(), [](const Touch& x, const Touch& y) {
        if (x.a != y.a || x.b != y.b) return keyLess(x.a, x.b, y.a, y.b);
        return x.now > y.now;  // a pair that still touches comes first
    });
    touching_.erase(std::unique(touching_.begin(), touching_.end(),
                                [](const Touch& x, const Touch& y) { return x.a == y.a && x.b == y.b; }),
                    touching_.end());
}

// Walks pairs_ and touching_ side by side, both sorted by key. With known (1,2), (3,5) and
// touching (1,4), (3,5), it ends (1,2), begins (1,4) and carries (3,5) over with its entered
// flags. next_ is filled in key order, so it needs no sort before it becomes pairs_.
void Contacts::diff() {
    next_.clear();
    enters_.clear();
    size_t i = 0, j = 0;
    auto ended = [&](Pair& p) {
        events_.push_back({Kind::Exit, p.a, p.b, p.trigger, p.enteredA, p.enteredB, p.oa.lock(), p.ob.lock()});
    };
    auto began = [&](const Touch& t) {
        auto oa = t.ca->gameObject().shared_from_this(), ob = t.cb->gameObject().shared_from_this();
        if (t.now) {
            next_.push_back({t.a, t.b, t.trigger, false, false, oa, ob});
            enters_.push_back({Kind::Enter, t.a, t.b, t.trigger, false, false, oa, ob});
        } else {
            // A brief pair never enters pairs_, so its single event has to produce both the enter
            // and the exit.
            enters_.push_back({Kind::Brief, t.a, t.b, t.trigger, false, false, oa, ob});
        }
    };
    while (i < pairs_.size() || j < touching_.size()) {
        if (j == touching_.size() ||
            (i < pairs_.size() && keyLess(pairs_[i].a, pairs_[i].b, touching_[j].a, touching_[j].b))) {
            ended(pairs_[i++]);
        } else if (i == pairs_.size() || keyLess(touching_[j].a, touching_[j].b, pairs_[i].a, pairs_[i].b)) {
            began(touching_[j++]);
        } else {
            // Known pair: it goes on while it touches, or touched again within the step.
            if (touching_[j].now)
                next_.push_back(std::move(pairs_[i]));
            else
                ended(pairs_[i]);
            ++i;
            ++j;
        }
    }
    pairs_.swap(next_);
    // Exits first, so that leaving one area comes before entering the next.
    for (auto& e : enters_) events_.push_back(std::move(e));
    enters_.clear();
}

Contacts::Pair* Contacts::findPair(uint64_t a, uint64_t b) {
    // Binary search, valid only while pairs_ stays sorted by (a, b).
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::make_pair(a, b),
                               [](const Pair& p, const std::pair<uint64_t, uint64_t>& k) {
                                   return keyLess(p.a, p.b, k.first, k.second);
                               });
    return it != pairs_.end() && it->a == a && it->b == b ? &*it : nullptr;
}

void Contacts::dispatch() {
    // Calls may end pairs and queue more events: index, never iterate.
    for (size_t i = 0; i < events_.size(); ++i) {
        // Moved out first: a call may append to events_ and reallocate it, which would leave a
        // reference into the vector dangling. The local event also keeps both objects alive during
        // their calls.
        Event e = std::move(events_[i]);
        handle(e);
    }
    events_.clear();
}

void Contacts::handle(Event& e) {
    GameObject* a = e.oa.get();
    GameObject* b = e.ob.get();
    switch (e.kind) {
        case Kind::Enter: {
            // The pair may have ended before its turn came.
            Pair* p = findPair(e.a, e.b);
            if (!p || !live(a) || !live(b)) return;
            // Set before the call, so that if the call itself ends the pair, the exit queued by
            // removeCollider() already knows this side was entered. The other side's flag is still
            // false then, and it gets neither an enter nor an exit.
            p->enteredA = true;
            deliver(*a, *b, e.trigger, true);
            // Looked up again because the call may have changed pairs_, leaving the old pointer
            // invalid.
            p = findPair(e.a, e.b);
            if (!p || !live(a) || !live(b)) return;
            p->enteredB = true;
            deliver(*b, *a, e.trigger, true);
            return;
        }
        case Kind::Brief: {
            if (!live(a) || !live(b)) return;
            deliver(*a, *b, e.trigger, true);
            // Remembers whether b was told of the enter, so that it gets an exit only in that
            // case.
            bool toB = live(a) && live(b);
            if (toB) deliver(*b, *a, e.trigger, true);
            if (live(a)) deliver(*a, *b, e.trigger, false);
            if (toB && live(b)) deliver(*b, *a, e.trigger, false);
            return;
        }
        case Kind::Exit:
            if (!a || !b) return;
            // An exit goes only to a side that had its enter. A pair that ended while its enter
            // was still queued has both flags false and causes no call.
            if (e.enteredA && live(a)) deliver(*a, *b, e.trigger, false);
            if (e.enteredB && live(b)) deliver(*b, *a, e.trigger, false);
            return;
    }
}

void Contacts::removeCollider(const Collider2D* c) {
    uint64_t id = c->colliderId();
    auto gone = [&](Pair& p) {
        if (p.a != id && p.b != id) return false;
        events_.push_back({Kind::Exit, p.a, p.b, p.trigger, p.enteredA, p.enteredB, p.oa.lock(), p.ob.lock()});
        return true;
    };
    // Erasing keeps the remaining order that findPair() needs, and an enter still queued for a
    // removed pair lapses in handle() because the lookup fails.
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), gone), pairs_.end());
}

void Contacts::clear() {
    touching_.clear();
    begun_.clear();
    pairs_.clear();
    next_.clear();
    events_.clear();
    enters_.clear();
}

}  // namespace ostrel::physics::detail
