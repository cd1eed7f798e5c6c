/*
 * Runs the frame and holds the owning references to root objects. step() advances the clock, then
 * goes through fixed steps, updates, sequences, invokes, late updates and end-of-frame sequences,
 * with hooks in between, and removes due objects near the end. Components sit in call lists, and
 * the bits in lists_ mirror that membership, so both change together in join() and leave().
 * scheduleDestroy() only queues an object; flushDestroyed() takes it apart later, once the passes
 * over the lists are done.
 */
#include "platform/engine/world.h"

#include <algorithm>

#include "platform/engine/clock.h"
#include "platform/engine/log.h"

namespace ostrel {

World& World::get() {
    // Never destroyed: at exit the objects would die after the registries
    // their components leave (canvases, sprites, cameras) are already gone.
    static World* w = new World();
    return *w;
}

World::HookId World::addHook(FramePhase phase, std::function<void()> fn) {
    hooks_.push_back({nextHook_, phase, std::move(fn)});
    return nextHook_++;
}

void World::removeHook(HookId id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }),
                 hooks_.end());
}

void World::runHooks(FramePhase phase) {
    // Hooks may add hooks; index so new ones run from the next frame.
    size_t n = hooks_.size();
    // The second bound is for hooks that remove hooks and so shrink the vector below n.
    for (size_t i = 0; i < n && i < hooks_.size(); ++i)
        if (hooks_[i].phase == phase) {
            // Runs a copy, because a hook that adds or removes hooks can move or destroy the
            // stored function during its own call.
            auto fn = hooks_[i].fn;
            fn();
        }
}

void World::registerRoot(std::shared_ptr<GameObject> o) { roots_.push_back(std::move(o)); }

void World::unregisterRoot(GameObject* o) {
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [o](auto& r) { return r.get() == o; }),
                 roots_.end());
    // kept_ holds raw pointers, so an entry left behind could later match a new object at the same
    // address.
    kept_.erase(std::remove(kept_.begin(), kept_.end(), o), kept_.end());
}

CallList<Component>& World::list(List l) {
    switch (l) {
        case OnUpdate: return updates_;
        case OnFixed: return fixedUpdates_;
        case OnLate: return lateUpdates_;
        case OnSequences: return sequences_;
        case OnInvokes: break;
    }
    return invokes_;
}

void World::join(Component* c, List l) {
    // The bit makes repeated joins harmless; without it wakeCalls() would add a component again
    // each time.
    if (c->lists_ & l) return;
    c->lists_ |= l;
    list(l).add(c);
}

void World::leave(Component* c, List l) {
    if (!(c->lists_ & l)) return;
    c->lists_ &= static_cast<uint8_t>(~l);
    list(l).remove(c);
}

void World::registerComponent(Component* c) {
    // Must come before wakeCalls(), which returns early while the serial is 0.
    c->serial_ = nextSerial_++;
    wakeCalls(c);
}

void World::wakeCalls(Component* c) {
    if (c->serial_ == 0) return;  // not attached yet
    // A component that has not started joins both lists whatever callbacks it has, because start()
    // is called from whichever of the two passes reaches it first.
    if (!c->started_ || (c->callbacks_ & callbacks::Update)) join(c, OnUpdate);
    if (!c->started_ || (c->callbacks_ & callbacks::FixedUpdate)) join(c, OnFixed);
    if (c->callbacks_ & callbacks::LateUpdate) join(c, OnLate);
}

// Sequences and invokes keep their places; those lists follow sequencesPending() and
// invokesPending().
void World::sleepCalls(Component* c) {
    leave(c, OnUpdate);
    leave(c, OnFixed);
    leave(c, OnLate);
}

void World::unregisterComponent(Component* c) {
    for (List l : {OnUpdate, OnFixed, OnLate, OnSequences, OnInvokes}) leave(c, l);
}

void World::sequencesPending(Component* c, bool any) { any ? join(c, OnSequences) : leave(c, OnSequences); }
void World::invokesPending(Component* c, bool any) { any ? join(c, OnInvokes) : leave(c, OnInvokes); }

// Calls start() before a component's first update or fixed update; false
// when the component is (or became) inactive and should not run now.
bool World::startIfNeeded(Component* c) {
    if (!runs(c)) {
        sleepCalls(c);
        return false;
    }
    if (!c->started_) {
        // Set before start(), so that if start() leads to wakeCalls(), the component joins only
        // the lists it has callbacks for.
        c->started_ = true;
        if (!(c->callbacks_ & callbacks::Update)) leave(c, OnUpdate);
        if (!(c->callbacks_ & callbacks::FixedUpdate)) leave(c, OnFixed);
        c->start();
        return runs(c);
    }
    return true;
}

void World::step(double unscaledDt) {
    inFrame_ = true;
    Time::advance(unscaledDt);
    runHooks(FramePhase::BeginFrame);

    runFixedSteps(static_cast<double>(Time::deltaTime()));

    // Components added during a pass wait for the next one.
    updates_.each(nextSerial_, [this](Component* c) {
        // The callback test is needed because a component without Update is still listed here
        // until it has started.
        if (startIfNeeded(c) && (c->callbacks_ & callbacks::Update)) c->update();
    });
    sequences_.each(nextSerial_, [](Component* c) {
        if (c->owner_->shown_) c->engineTickSequences(Task::Phase::Update);
    });
    invokes_.each(nextSerial_, [](Component* c) {
        if (!c->gameObject().destroyed()) c->engineTickInvokes();
    });
    runHooks(FramePhase::AfterUpdate);

    // This pass never calls start(): a component that has not started is passed over and stays
    // listed.
    lateUpdates_.each(nextSerial_, [this](Component* c) {
        if (!runs(c))
            sleepCalls(c);
        else if (c->started_)
            c->lateUpdate();
    });
    runHooks(FramePhase::Render);

    sequences_.each(nextSerial_, [](Component* c) {
        if (c->owner_->shown_) c->engineTickSequences(Task::Phase::EndOfFrame);
    });
    // Flushed on both sides of the EndFrame hooks: they run with due objects already gone, and
    // what they destroy at once goes in this same frame.
    flushDestroyed();
    runHooks(FramePhase::EndFrame);
    flushDestroyed();
    inFrame_ = false;
}

// Spends time in whole steps and carries the rest over: with a step of 0.02, a frame of 0.05 runs
// two steps and leaves 0.01.
void World::runFixedSteps(double scaledDt) {
    const double step = Time::fixedDeltaTime();
    fixedAccumulator_ += scaledDt;
    int steps = 0;
    // At most a few steps per frame, so a long frame cannot snowball.
    while (fixedAccumulator_ + 1e-9 >= step && steps < 8) {
        fixedAccumulator_ -= step;
        ++steps;
        fixedUpdates_.each(nextSerial_, [this](Component* c) {
            if (startIfNeeded(c) && (c->callbacks_ & callbacks::FixedUpdate)) c->fixedUpdate();
        });
        runHooks(FramePhase::FixedStep);
    }
    // At the limit the remaining time is dropped: with a step of 0.02, a frame of 0.5 runs eight
    // steps and discards the other 0.34.
    if (steps == 8) fixedAccumulator_ = 0;
}

void World::scheduleDestroy(GameObject* o, double atTime) {
    // Held weakly, so the queue does not keep the object alive and can tell if it died earlier.
    pendingDestroy_.push_back({o->weak(), atTime});
    if (atTime <= Time::time()) {
        // Reads as destroyed at once: references turn null, messages stop.
        o->markDestroyed();
    }
}

void World::finishDestroy(GameObject* o) {
    std::function<void(GameObject*)> dying = [&](GameObject* g) {
        g->destroyed_ = true;
        g->refreshShown();  // the whole subtree reads as hidden at once
        // Children come before the object's own components, so a parent's onDestroy() runs after
        // those of its subtree.
        for (auto& ch : g->children_) dying(ch.get());
        for (auto& c : g->components_) {
            c->stopAllSequences();
            c->cancelInvokes();
            c->onDestroy();
        }
    };
    // Keeps the object alive to the end of this function, since removing it from its parent or
    // from roots_ may drop the last other owner.
    std::shared_ptr<GameObject> keep = o->shared_from_this();
    dying(o);
    if (o->parent_) {
        auto& sib = o->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), keep), sib.end());
        o->parent_ = nullptr;
    } else {
        unregisterRoot(o);
    }
}

void World::flushDestroyed() {
    double now = Time::time();
    // Collected first and finished after the loop, because onDestroy() may schedule more objects
    // and so invalidate the iterator. Those wait for the next flush.
    std::vector<std::shared_ptr<GameObject>> due;
    for (auto it = pendingDestroy_.begin(); it != pendingDestroy_.end();) {
        auto o = it->first.lock();
        if (!o) {
            it = pendingDestroy_.erase(it);
        } else if (it->second <= now) {
            due.push_back(o);
            it = pendingDestroy_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& o : due) finishDestroy(o.get());
    due.clear();  // the last owners: the objects die here
}

namespace {
// The first shown object of that name in o's subtree, in hierarchy order.
GameObject* firstShown(GameObject* o, const std::string& name) {
    // An inactive object rules out its whole subtree, even children that are active themselves.
    if (o->destroyed() || !o->activeSelf()) return nullptr;
    if (o->name() == name) return o;
    for (auto& ch : o->children())
        if (GameObject* r = firstShown(ch.get(), name)) return r;
    return nullptr;
}
}  // namespace

GameObject* World::find(const std::string& name) const {
    for (auto& r : roots_)
        if (GameObject* o = firstShown(r.get(), name)) return o;
    return nullptr;
}

GameObject* World::findIncludingInactive(const std::string& name) const {
    for (auto& r : roots_)
        if (auto* o = r->findDeep(name)) return o;
    return nullptr;
}

std::vector<GameObject*> World::findAll(const std::string& name, bool onlyActive) const {
    std::vector<GameObject*> out;
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        if (o->destroyed() || (onlyActive && !o->activeSelf())) return;
        if (o->name() == name) out.push_back(o);
        for (auto& ch : o->children()) walk(ch.get());
    };
    for (auto& r : roots_) walk(r.get());
    return out;
}

void World::forEachObject(const std::function<void(GameObject&)>& fn) const {
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        if (o->destroyed()) return;
        fn(*o);
        for (auto& ch : o->children()) walk(ch.get());
    };
    // Walks a copy, so fn may create or remove roots; the copied pointers also keep each root
    // alive until the walk ends.
    auto roots = roots_;
    for (auto& r : roots) walk(r.get());
}

// Climbs to the topmost parent because clearScene() checks only roots; keeping a child therefore
// keeps its whole tree.
void World::keepAcrossScenes(GameObject* root) {
    if (!root) return;
    while (root->parent()) root = root->parent();
    if (!keptAcrossScenes(root)) kept_.push_back(root);
}

bool World::keptAcrossScenes(const GameObject* root) const {
    return std::find(kept_.begin(), kept_.end(), root) != kept_.end();
}

void World::clearScene() {
    // Copied because finishDestroy() erases from roots_ during the loop.
    auto roots = roots_;
    for (auto& r : roots)
        if (!keptAcrossScenes(r.get())) finishDestroy(r.get());
    // Drops these references first, so that the weak entries of objects that died with them count
    // as expired below.
    roots.clear();
    pendingDestroy_.erase(std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(),
                                         [](auto& p) { return p.first.expired(); }),
                          pendingDestroy_.end());
}

void World::reset() {
    // Emptied first, so that clearScene() destroys the kept roots too. Hooks stay installed.
    kept_.clear();
    clearScene();
    pendingDestroy_.clear();
    fixedAccumulator_ = 0;
    Time::reset();
}

}  // namespace ostrel
