/*
 * Builds, moves, copies and retires trees of game objects. Each object stores its own active flag
 * plus a derived shown flag; changes go through refreshShown first and propagateActive second, so
 * callbacks meet a subtree whose flags already agree. World matrices are cached and checked on
 * reading by comparing the transform and the parent's stamp, so code may write transform fields
 * directly. Components are attached asleep and then woken, which lets clone put a whole copied
 * tree in place before its first awake() runs. Final removal is handed to the World by destroy.
 */
#include "platform/engine/object.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/clock.h"
#include "platform/engine/clone_map.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace ostrel {

GameObject* GameObject::create(const std::string& name, GameObject* parent) {
    // The constructor is private, so make_shared cannot be used. Shared ownership is needed for
    // shared_from_this and weak().
    std::shared_ptr<GameObject> o(new GameObject());
    o->name_ = name;
    o->id_ = World::get().nextId();
    GameObject* raw = o.get();
    if (parent) {
        o->parent_ = parent;
        // A new object is active itself, so it is shown exactly when its parent is.
        o->shown_ = parent->shown_;
        parent->children_.push_back(std::move(o));
    } else {
        World::get().registerRoot(std::move(o));
    }
    return raw;
}

GameObject::~GameObject() {
    // Components go first: they may still look at their children while they die.
    components_.clear();
    children_.clear();
}

void GameObject::refreshShown() {
    bool now = active_ && !destroyed_ && (!parent_ || parent_->shown_);
    if (now == shown_) return;  // the subtree below already agrees
    shown_ = now;
    for (auto& ch : children_) ch->refreshShown();
}

// Sets the flags of the whole subtree directly and runs no callbacks.
void GameObject::markDestroyed() {
    destroyed_ = true;
    shown_ = false;
    for (auto& ch : children_) ch->markDestroyed();
}

void GameObject::setActive(bool on) {
    if (active_ == on || destroyed_) return;
    bool was = shown_;
    active_ = on;
    // Every flag of the subtree is right before the first callback runs.
    refreshShown();
    // Under a hidden parent only active_ changes, so nothing appeared or vanished and no callback
    // is due.
    if (shown_ != was) propagateActive(was);
}

// Tells every component of the subtree that its object appeared or vanished.
void GameObject::propagateActive(bool wasActive) {
    bool now = !wasActive;
    for (auto& c : components_) {
        if (!c->enabled()) continue;
        if (now) {
            World::get().wakeCalls(c.get());
            c->onEnable();
        } else {
            c->stopAllSequences();
            c->onDisable();
        }
    }
    // Indexed, with the size read again each time, because callbacks may change children_ during
    // the loop.
    for (size_t i = 0; i < children_.size(); ++i) {
        auto keep = children_[i];  // a callback may reparent or destroy it
        // A child whose own flag is off was hidden before and still is, so its subtree hears
        // nothing.
        if (keep->active_ && !keep->destroyed_) keep->propagateActive(wasActive);
    }
}

namespace {
bool samePlacement(const Transform& a, const Transform& b) {
    // Bit for bit: a matrix made from the same bits is the same matrix.
    return std::memcmp(&a.localPosition, &b.localPosition, sizeof a.localPosition) == 0 &&
           std::memcmp(&a.localRotation, &b.localRotation, sizeof a.localRotation) == 0 &&
           std::memcmp(&a.localScale, &b.localScale, sizeof a.localScale) == 0;
}
}  // namespace

// Returns the world matrix, rebuilding it when this transform, the parent's identity or the
// parent's stamp differs from what was recorded. If a parent's stamp goes from 3 to 4, a child
// that recorded 3 rebuilds on its next read and advances its own stamp, which carries the change
// on to its children.
const Affine2& GameObject::cachedWorld() const {
    MatrixCache& m = matrices_;
    bool rebuild = !m.valid;
    if (rebuild || !samePlacement(transform_, m.madeFrom)) {
        m.madeFrom = transform_;
        m.local = transform_.localMatrix();
        rebuild = true;
    }
    uint64_t parentId = 0;
    uint32_t parentStamp = 0;
    if (parent_) {
        parent_->cachedWorld();  // brings every parent's local matrix up to date
        // The id is compared as well as the stamp, because a new parent may happen to have the
        // same stamp as the old one.
        parentId = parent_->id_;
        parentStamp = parent_->matrices_.stamp;
    }
    if (rebuild || parentId != m.parentId || parentStamp != m.parentStamp) {
        // Composed from this object outwards, as the placement reads.
        Affine2 w = m.local;
        // For a chain A, B, C this forms B * C and then A * (B * C), so the outermost matrix ends
        // up on the left.
        for (const GameObject* p = parent_; p; p = p->parent_) w = p->matrices_.local * w;
        m.world = w;
        m.parentId = parentId;
        m.parentStamp = parentStamp;
        ++m.stamp;
        m.valid = true;
    }
    return m.world;
}

Vec3 GameObject::worldPosition() const {
    Affine2 m = worldMatrix();
    return {m.tx, m.ty, m.tz};
}

void GameObject::setWorldPosition(Vec3 p) {
    if (!parent_) {
        transform_.localPosition = p;
        return;
    }
    Affine2 inv = parent_->worldMatrix().inverse();
    Vec2 local = inv.apply({p.x, p.y});
    transform_.localPosition = {local.x, local.y, p.z + inv.tz};
}

// Sums the angles up the chain without wrapping: 200 under 200 gives 400.
float GameObject::worldRotation() const {
    float r = transform_.localRotation;
    for (const GameObject* p = parent_; p; p = p->parent_) r += p->transform_.localRotation;
    return r;
}

void GameObject::setWorldRotation(float degrees) {
    // With the parent at 30 degrees, a wanted 90 is stored as 60.
    transform_.localRotation = degrees - (parent_ ? parent_->worldRotation() : 0.f);
}

// Multiplies the scales per axis and ignores rotation: 0.5 under a parent of 2 gives 1.
Vec3 GameObject::lossyScale() const {
    Vec3 s = transform_.localScale;
    for (const GameObject* p = parent_; p; p = p->parent_) {
        s.x *= p->transform_.localScale.x;
        s.y *= p->transform_.localScale.y;
        s.z *= p->transform_.localScale.z;
    }
    return s;
}

void GameObject::setParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    // The walk starts at newParent itself, so making an object its own parent is refused too. Such
    // a loop would keep the upward walks from ending.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            log::error("setParent: '" + name_ + "' cannot become a child of its own subtree");
            return;
        }
    bool was = activeInHierarchy();
    // Read before detaching, since these values depend on the old parent.
    Vec3 wPos = worldPosition();
    float wRot = worldRotation();
    Vec3 wScale = lossyScale();

    // Keeps the object alive while neither the old nor the new list holds it.
    std::shared_ptr<GameObject> self = shared_from_this();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), self), sib.end());
    } else {
        World::get().unregisterRoot(this);
    }
    parent_ = newParent;
    if (newParent)
        newParent->children_.push_back(self);
    else
        World::get().registerRoot(self);
    refreshShown();

    if (keepWorld) {
        setWorldPosition(wPos);
        setWorldRotation(wRot);
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
        // A parent scale near zero cannot be divided out, so the world value is stored as it is.
        // Otherwise a world scale of 3 under a parent of 2 becomes 1.5.
        auto divide = [](float v, float by) { return std::fabs(by) < 1e-12f ? v : v / by; };
        // z scale is kept as it is: flat objects often carry z = 0, and a
        // z of 0 must neither mirror nor blow up the placement.
        transform_.localScale = {divide(wScale.x, ps.x), divide(wScale.y, ps.y),
                                 transform_.localScale.z};
    }
    // Callbacks run last, when parent, flags and placement are final.
    if (activeInHierarchy() != was) propagateActive(was);
}

size_t GameObject::siblingIndex() const {
    const auto& sib = parent_ ? parent_->children_ : World::get().roots();
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return i;
    // Also the answer when the object is not in the list, so 0 does not prove it is first.
    return 0;
}

// Does nothing for roots. The index counts positions after the object has been taken out: moving A
// to 1 in A, B, C gives B, A, C, and a larger index is cut to the end.
void GameObject::setSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
    if (it == sib.end()) return;
    auto self = *it;
    sib.erase(it);
    index = std::min(index, sib.size());
    sib.insert(sib.begin() + static_cast<long>(index), self);
}

GameObject* GameObject::find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (auto& c : children_) {
        if (c->destroyed_ || c->name_ != head) continue;
        if (slash == std::string::npos) return c.get();
        // Siblings may share a name, so when the rest of the path fails under one, the next is
        // tried. Inactive objects are matched as well.
        if (auto* r = c->find(path.substr(slash + 1))) return r;
    }
    return nullptr;
}

// Searches depth first, parents before children, and skips destroyed subtrees entirely.
GameObject* GameObject::findDeep(const std::string& name) {
    if (destroyed_) return nullptr;
    if (name_ == name) return this;
    for (auto& c : children_)
        if (auto* r = c->findDeep(name)) return r;
    return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> c) { wake(attachAsleep(std::move(c))); }

Component* GameObject::attachAsleep(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Must be set before waking, because awake() may ask for the object or its transform.
    raw->owner_ = this;
    components_.push_back(std::move(c));
    lookups_ = {};  // a type asked for may be there now
    World::get().registerComponent(raw);
    return raw;
}

// The order matters: fields are readable before awake(), and onEnable follows awake() only if the
// component is enabled and its object shown.
void GameObject::wake(Component* raw) {
    raw->awoken_ = true;
    raw->publishFields();
    raw->awake();
    if (raw->isActiveAndEnabled()) raw->onEnable();
}

namespace {
// Holds the copied components, and owns them, until the whole tree exists and their references are
// remapped.
struct PendingComponents {
    GameObject* owner;
    std::vector<std::unique_ptr<Component>> comps;
};
}  // namespace

GameObject* GameObject::clone(GameObject* parent) const {
    CloneMap map;
    std::vector<PendingComponents> pending;
    // Build the bare tree first, then the components, so that every reference
    // inside the tree can be pointed at the copy before any copy wakes up.
    std::function<GameObject*(const GameObject*, GameObject*)> copyTree =
        [&](const GameObject* src, GameObject* under) {
            GameObject* o = create(src->name_, under);
            o->tag_ = src->tag_;
            o->active_ = src->active_;
            // create() took the parent's shown flag for an active object; a copied inactive flag
            // has to be worked in. No components are attached yet, so there is nobody to notify.
            o->refreshShown();
            o->transform_ = src->transform_;
            map.add(src, o);
            PendingComponents pc{o, {}};
            for (auto& c : src->components_) {
                auto copy = c->cloneComponent();
                if (!copy) {
                    log::warn(std::string("clone: component ") + c->typeName() + " on '" + src->name_ +
                              "' cannot be copied");
                    // The rest of the object is still copied without this component.
                    continue;
                }
                map.add(c.get(), copy.get());
                pc.comps.push_back(std::move(copy));
            }
            pending.push_back(std::move(pc));
            for (auto& ch : src->children_)
                if (!ch->destroyed_) copyTree(ch.get(), o);
            return o;
        };
    GameObject* root = copyTree(this, parent);
    // Needs the complete map, since a component may refer to an object copied later than itself.
    for (auto& pc : pending)
        for (auto& c : pc.comps) c->remap(map);
    // Every copy is in place before any wakes, so a component that looks for
    // a sibling in awake() finds the copied one instead of making another.
    std::vector<std::pair<GameObject*, Component*>> attached;
    for (auto& pc : pending)
        for (auto& c : pc.comps) attached.push_back({pc.owner, pc.owner->attachAsleep(std::move(c))});
    for (auto& [owner, c] : attached) owner->wake(c);
    return root;
}

void destroy(GameObject* obj) { destroy(obj, 0.f); }

// Null and already destroyed objects are ignored. Without a delay the object is hidden here, so
// its onDisable callbacks run inside this call; with a positive delay it stays as it is for now.
void destroy(GameObject* obj, float delaySeconds) {
    if (!obj || obj->destroyed()) return;
    if (delaySeconds <= 0) {
        if (obj->activeInHierarchy()) {
            obj->setActive(false);  // vanishes at once for everything that asks
        }
    }
    // The World gets an absolute time: a delay of 2 at time 10 is passed as 12.
    World::get().scheduleDestroy(obj, Time::time() + delaySeconds);
}

}  // namespace ostrel
