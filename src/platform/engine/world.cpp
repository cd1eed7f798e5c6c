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
    for (size_t i = 0; i < n && i < hooks_.size(); ++i)
        if (hooks_[i].phase == phase) {
            auto fn = hooks_[i].fn;
            fn();
        }
}

void World::registerRoot(std::shared_ptr<GameObject> o) { roots_.push_back(std::move(o)); }

void World::unregisterRoot(GameObject* o) {
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [o](auto& r) { return r.get() == o; }),
                 roots_.end());
    kept_.erase(std::remove(kept_.begin(), kept_.end(), o), kept_.end());
}

void World::registerComponent(Component* c) {
    c->registryIndex_ = components_.size();
    components_.push_back(c);
}

void World::unregisterComponent(Component* c) {
    if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c) {
        components_[c->registryIndex_] = nullptr;
        componentsDirty_ = true;
    }
}

template <class F>
void World::eachLiveComponent(F&& fn) {
    // Components added during the pass wait for the next one; removals only
    // null their slot, so indices stay valid.
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]) fn(c);
}

// Calls start() before a component's first update or fixed update; false
// when the component is (or became) inactive and should not run now.
bool World::startIfNeeded(Component* c) {
    if (!c->isActiveAndEnabled()) return false;
    if (!c->started_) {
        c->started_ = true;
        c->start();
    }
    return c->isActiveAndEnabled();
}

void World::step(double unscaledDt) {
    inFrame_ = true;
    Time::advance(unscaledDt);
    runHooks(FramePhase::BeginFrame);

    runFixedSteps(static_cast<double>(Time::deltaTime()));

    eachLiveComponent([](Component* c) {
        if (startIfNeeded(c)) c->update();
    });
    eachLiveComponent([](Component* c) {
        if (c->gameObject().activeInHierarchy()) c->engineTickSequences(Task::Phase::Update);
    });
    eachLiveComponent([](Component* c) {
        if (!c->gameObject().destroyed()) c->engineTickInvokes();
    });
    runHooks(FramePhase::AfterUpdate);

    eachLiveComponent([](Component* c) {
        if (c->started_ && c->isActiveAndEnabled()) c->lateUpdate();
    });
    runHooks(FramePhase::Render);

    eachLiveComponent([](Component* c) {
        if (c->gameObject().activeInHierarchy()) c->engineTickSequences(Task::Phase::EndOfFrame);
    });
    flushDestroyed();
    runHooks(FramePhase::EndFrame);
    flushDestroyed();
    inFrame_ = false;
}

void World::runFixedSteps(double scaledDt) {
    const double step = Time::fixedDeltaTime();
    fixedAccumulator_ += scaledDt;
    int steps = 0;
    // At most a few steps per frame, so a long frame cannot snowball.
    while (fixedAccumulator_ + 1e-9 >= step && steps < 8) {
        fixedAccumulator_ -= step;
        ++steps;
        eachLiveComponent([](Component* c) {
            if (startIfNeeded(c)) c->fixedUpdate();
        });
        runHooks(FramePhase::FixedStep);
    }
    if (steps == 8) fixedAccumulator_ = 0;
}

void World::scheduleDestroy(GameObject* o, double atTime) {
    pendingDestroy_.push_back({o->weak(), atTime});
    if (atTime <= Time::time()) {
        // Reads as destroyed at once: references turn null, messages stop.
        std::function<void(GameObject*)> mark = [&](GameObject* g) {
            g->destroyed_ = true;
            for (auto& ch : g->children_) mark(ch.get());
        };
        mark(o);
    }
}

void World::finishDestroy(GameObject* o) {
    std::function<void(GameObject*)> dying = [&](GameObject* g) {
        g->destroyed_ = true;
        for (auto& ch : g->children_) dying(ch.get());
        for (auto& c : g->components_) {
            c->stopAllSequences();
            c->cancelInvokes();
            c->onDestroy();
        }
    };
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
    if (componentsDirty_) compactComponents();
}

// Drops the slots of destroyed components and renumbers the rest.
void World::compactComponents() {
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
    componentsDirty_ = false;
}

GameObject* World::find(const std::string& name) const {
    auto all = findAll(name, true);
    return all.empty() ? nullptr : all.front();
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
    auto roots = roots_;
    for (auto& r : roots) walk(r.get());
}

void World::keepAcrossScenes(GameObject* root) {
    if (!root) return;
    while (root->parent()) root = root->parent();
    if (!keptAcrossScenes(root)) kept_.push_back(root);
}

bool World::keptAcrossScenes(const GameObject* root) const {
    return std::find(kept_.begin(), kept_.end(), root) != kept_.end();
}

void World::clearScene() {
    auto roots = roots_;
    for (auto& r : roots)
        if (!keptAcrossScenes(r.get())) finishDestroy(r.get());
    roots.clear();
    pendingDestroy_.erase(std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(),
                                         [](auto& p) { return p.first.expired(); }),
                          pendingDestroy_.end());
    compactComponents();
}

void World::reset() {
    kept_.clear();
    clearScene();
    pendingDestroy_.clear();
    fixedAccumulator_ = 0;
    Time::reset();
}

}  // namespace ostrel
