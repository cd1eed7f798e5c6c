/*
 * Lends out effect objects by showing and hiding them, with one registry holding a pool for each
 * declared effect. A declaration through add() must come first, and it also installs the frame
 * hook and the scene listener. play() then takes a free instance or clones a new one, places it,
 * stamps the time it is due back and shows it. The per-frame check, release() and releaseAll() all
 * return instances through putBack(). A scene about to load drops the pools, so effects have to be
 * declared again after it.
 */
#include "platform/fxpool/effect_pool.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/world.h"

namespace ostrel::fxpool {

namespace {

struct Instance {
    Ref<GameObject> obj;
    bool out = false;
    double backAt = 0;  // scaled time
};

struct Pool {
    std::string path;  // template path, or empty for a prototype
    // Lookup compares this id rather than proto, so matching a pool never reads a prototype that
    // may be gone.
    uint64_t protoId = 0;
    Ref<GameObject> proto;
    float lifetime = 0;
    std::vector<Instance> items;
};

struct Registry {
    // Held by pointer, so a Pool* from find() stays valid when another effect is declared and the
    // vector grows.
    std::vector<std::unique_ptr<Pool>> pools;
    Ref<GameObject> root;     // parent of instances that were given none
    Ref<GameObject> staging;  // hidden: new copies wait there to be placed
    bool installed = false;
};

Registry& reg() {
    static Registry* r = new Registry();  // outlives objects freed at exit
    return *r;
}

void putBack(Instance& it) {
    it.out = false;
    if (GameObject* o = it.obj.get()) o->setActive(false);
}

// Returns instances whose lifetime is over, once per frame.
void returnDue() {
    double now = Time::time();
    for (auto& p : reg().pools)
        for (auto& it : p->items)
            if (it.out && now >= it.backAt) putBack(it);
}

// reset() leaves the flag set, so declarations after a scene load add no second hook or listener.
void install() {
    if (reg().installed) return;
    reg().installed = true;
    World::get().addHook(FramePhase::AfterUpdate, returnDue);
    Scenes::addLoadListener([](const std::string&, bool before) {
        if (before) EffectPool::reset();
    });
}

Pool* find(const std::string& path) {
    // Prototype pools have an empty path; the first test keeps an empty query from matching one of
    // them.
    for (auto& p : reg().pools)
        if (!p->path.empty() && p->path == path) return p.get();
    return nullptr;
}

Pool* find(const GameObject* proto) {
    if (!proto) return nullptr;
    for (auto& p : reg().pools)
        if (p->path.empty() && p->protoId == proto->id()) return p.get();
    return nullptr;
}

GameObject* rootObject() {
    // Root and staging are made on first need, and again whenever their reference has become
    // empty. Staging hangs under the root, so the root has to exist first.
    if (!reg().root) reg().root.reset(GameObject::create("_EffectPool"));
    if (!reg().staging) {
        GameObject* s = GameObject::create("_Staging", reg().root.get());
        s->setActive(false);
        reg().staging.reset(s);
    }
    return reg().root.get();
}

// A new copy, hidden, so that it wakes only once it stands where it plays.
GameObject* makeCopy(Pool& p) {
    rootObject();
    GameObject* pattern = p.path.empty() ? p.proto.get() : Resources::loadTemplate(p.path);
    if (!pattern) {
        log::warn(p.path.empty() ? "effect prototype is gone" : "no template '" + p.path + "'");
        return nullptr;
    }
    // Cloning under hidden staging keeps the copy from being shown at once. It must then be
    // switched off itself before it moves, because the root does not hide its children.
    GameObject* copy = pattern->clone(reg().staging.get());
    copy->setActive(false);
    copy->setParent(reg().root.get(), false);
    return copy;
}

GameObject* playIn(Pool* p, Vec3 worldPosition, GameObject* parent) {
    if (!p) {
        log::error("effect played before it was declared with EffectPool::add");
        return nullptr;
    }
    // Instances whose parent was destroyed are gone for good.
    p->items.erase(std::remove_if(p->items.begin(), p->items.end(), [](const Instance& i) { return !i.obj; }),
                   p->items.end());
    Instance* it = nullptr;
    // The first free entry wins, so early instances are reused before later ones. When all are out
    // the pool grows by one, without an upper limit.
    for (auto& i : p->items)
        if (!i.out) {
            it = &i;
            break;
        }
    if (!it) {
        GameObject* copy = makeCopy(*p);
        if (!copy) return nullptr;
        p->items.push_back({Ref<GameObject>(copy), false, 0});
        it = &p->items.back();
    }
    GameObject* o = it->obj.get();
    // An instance that is still shown (hidden by nobody) plays from the start.
    o->setActive(false);
    GameObject* under = parent ? parent : rootObject();
    if (o->parent() != under) o->setParent(under, false);
    o->setWorldPosition(worldPosition);
    // Marked as out before it is shown, so code that runs as the object appears, and perhaps calls
    // release(), already finds it taken.
    it->out = true;
    // A lifetime of 2 played at time 10 is due at 12 and goes back in the first check at or after
    // that. A lifetime of 0 gives infinity, which the check never reaches.
    it->backAt = p->lifetime > 0 ? Time::time() + p->lifetime : std::numeric_limits<double>::infinity();
    o->setActive(true);
    return o;
}

// When the effect already has a pool, fresh is simply dropped. A new lifetime counts from the next
// play(), since instances already out keep the return time they were given.
void declare(Pool* existing, std::unique_ptr<Pool> fresh, float lifetime, size_t ready) {
    install();
    Pool* p = existing;
    if (!p) {
        reg().pools.push_back(std::move(fresh));
        p = reg().pools.back().get();
    }
    p->lifetime = lifetime;
    while (p->items.size() < ready) {
        GameObject* copy = makeCopy(*p);
        // Without this break a template that cannot be copied would keep the loop running forever.
        // The pool stays declared, and play() tries the copy again.
        if (!copy) break;
        p->items.push_back({Ref<GameObject>(copy), false, 0});
    }
}

// Entries whose object was destroyed stay in the list until the next play() of that effect removes
// them, so both counts have to skip them.
size_t countOut(const Pool* p) {
    if (!p) return 0;
    return static_cast<size_t>(
        std::count_if(p->items.begin(), p->items.end(), [](const Instance& i) { return i.obj && i.out; }));
}

size_t countAll(const Pool* p) {
    if (!p) return 0;
    return static_cast<size_t>(
        std::count_if(p->items.begin(), p->items.end(), [](const Instance& i) { return bool(i.obj); }));
}

}  // namespace

void EffectPool::add(const std::string& templatePath, float lifetimeSeconds, size_t ready) {
    auto p = std::make_unique<Pool>();
    p->path = templatePath;
    declare(find(templatePath), std::move(p), lifetimeSeconds, ready);
}

void EffectPool::add(GameObject* prototype, float lifetimeSeconds, size_t ready) {
    if (!prototype) {
        log::error("EffectPool::add: no prototype");
        return;
    }
    auto p = std::make_unique<Pool>();
    p->protoId = prototype->id();
    p->proto.reset(prototype);
    declare(find(prototype), std::move(p), lifetimeSeconds, ready);
}

GameObject* EffectPool::play(const std::string& templatePath, Vec3 worldPosition, GameObject* parent) {
    return playIn(find(templatePath), worldPosition, parent);
}

GameObject* EffectPool::play(GameObject* prototype, Vec3 worldPosition, GameObject* parent) {
    return playIn(find(prototype), worldPosition, parent);
}

size_t EffectPool::instances(const std::string& templatePath) { return countAll(find(templatePath)); }
size_t EffectPool::instances(GameObject* prototype) { return countAll(find(prototype)); }
size_t EffectPool::inUse(const std::string& templatePath) { return countOut(find(templatePath)); }
size_t EffectPool::inUse(GameObject* prototype) { return countOut(find(prototype)); }

// Instances are kept for reuse, unlike in reset(), which drops the pools themselves.
void EffectPool::releaseAll() {
    for (auto& p : reg().pools)
        for (auto& it : p->items)
            if (it.out) putBack(it);
}

void EffectPool::reset() {
    reg().pools.clear();
    if (GameObject* r = reg().root.get()) destroy(r);
    // The references are dropped by hand so that rootObject() builds a new pair even if the old
    // root lives on until a later moment of the frame.
    reg().root.reset(nullptr);
    reg().staging.reset(nullptr);
}

// Climbs from obj towards the top of the hierarchy and compares each object with every instance,
// so a child of an effect can release the whole effect. The nearest pooled ancestor wins. An
// instance that is already back still gives true.
bool release(GameObject* obj) {
    for (GameObject* o = obj; o; o = o->parent())
        for (auto& p : reg().pools)
            for (auto& it : p->items)
                if (it.obj.get() == o) {
                    if (it.out) putBack(it);
                    return true;
                }
    return false;
}

}  // namespace ostrel::fxpool
