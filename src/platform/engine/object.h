// Game objects: a name, a tag, an active flag, a transform, a parent with
// children, and components. Objects are owned by their parent (roots by the
// world) and reached elsewhere through weak references (Ref), which read as
// null once the object is destroyed.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/callbacks.h"
#include "platform/engine/transform.h"

namespace ostrel {

class Component;
class CloneMap;

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // Creates an object under parent (a root of the world when null).
    static GameObject* create(const std::string& name, GameObject* parent = nullptr);
    ~GameObject();

    const std::string& name() const { return name_; }
    void setName(const std::string& n) { name_ = n; }
    const std::string& tag() const { return tag_; }
    void setTag(const std::string& t) { tag_ = t; }
    uint64_t id() const { return id_; }

    bool activeSelf() const { return active_; }
    // Shown: this object and every parent active, none destroyed. Kept up to
    // date where any of them changes, so asking costs nothing.
    bool activeInHierarchy() const { return shown_; }
    void setActive(bool on);
    bool destroyed() const { return destroyed_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // Cached; rebuilt only when this object's or a parent's placement changed.
    Affine2 worldMatrix() const { return cachedWorld(); }
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    float worldRotation() const;   // degrees
    void setWorldRotation(float degrees);
    Vec3 lossyScale() const;

    GameObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    // Moves the object under a new parent (null = root). With keepWorld the
    // object stays where it appears on screen; z scale is never inverted.
    void setParent(GameObject* newParent, bool keepWorld = true);
    void setSiblingIndex(size_t index);
    size_t siblingIndex() const;
    // Direct child by name, or a path of names separated by '/'.
    GameObject* find(const std::string& path) const;
    // First object of that name in this subtree (this one included), active or not.
    GameObject* findDeep(const std::string& name);

    // Components.
    template <class T, class... Args>
    T* add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        raw->setEngineCallbacks(engineCallbacksOf<T>());
        attach(std::move(c));
        return raw;
    }
    // The first component that is a T. Answers are remembered per type until
    // a component is added, so asking every frame costs no type search.
    template <class T>
    T* get() const {
        const void* key = &lookupKey<T>;
        for (const Lookup& l : lookups_)
            if (l.key == key) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : components_)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        remember(key, found);
        return found;
    }
    template <class T>
    T* getInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    void attach(std::unique_ptr<Component> c);

    // Copies this object tree, with its components; references inside the
    // tree point into the copy.
    GameObject* clone(GameObject* parent = nullptr) const;

    std::weak_ptr<GameObject> weak() { return weak_from_this(); }

private:
    friend class World;
    GameObject() = default;
    void propagateActive(bool wasActive);
    // Recomputes the shown flag of this subtree after its own active flag,
    // destroyed flag or parent changed.
    void refreshShown();
    void markDestroyed();
    Component* attachAsleep(std::unique_ptr<Component> c);
    const Affine2& cachedWorld() const;
    template <class T>
    static constexpr char lookupKey = 0;  // its address stands for T
    struct Lookup {
        const void* key = nullptr;
        void* found = nullptr;  // a T*, or null when there is none
    };
    void remember(const void* key, void* found) const {
        lookups_[nextLookup_] = {key, found};
        nextLookup_ = static_cast<uint8_t>((nextLookup_ + 1) % lookups_.size());
    }
    mutable std::array<Lookup, 4> lookups_{};
    mutable uint8_t nextLookup_ = 0;
    void wake(Component* c);

    std::string name_;
    std::string tag_;
    uint64_t id_ = 0;
    bool active_ = true;
    bool destroyed_ = false;
    bool shown_ = true;
    Transform transform_;
    // The matrices of the placement they were made from; checked against
    // the transform's fields when read, so every way of setting them counts.
    struct MatrixCache {
        Transform madeFrom;
        Affine2 local, world;
        uint64_t parentId = 0;     // the parent the world matrix was made under
        uint32_t parentStamp = 0;  // that parent's stamp at the time
        uint32_t stamp = 0;        // moves on each time the world matrix is rebuilt
        bool valid = false;
    };
    mutable MatrixCache matrices_;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Marks the object (and its subtree) for destruction at the end of the frame.
// It is hidden at once and reads as destroyed from then on.
void destroy(GameObject* obj);
// Same, after a delay in scaled seconds.
void destroy(GameObject* obj, float delaySeconds);

// A weak reference to an object or to a component on it.
template <class T = GameObject>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    void reset(T* p);
    T* get() const;
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    GameObject* object() const { return live() ? owner_ : nullptr; }

private:
    friend class CloneMap;
    // Objects live and die on the game thread, so a reference only asks
    // whether its object is gone; it never takes shared ownership.
    bool live() const { return owner_ && !obj_.expired() && !owner_->destroyed(); }
    std::weak_ptr<GameObject> obj_;
    GameObject* owner_ = nullptr;  // the object itself or the component's object
    T* ptr_ = nullptr;
};

}  // namespace ostrel

#include "platform/engine/component.h"

namespace ostrel {

template <class T>
void Ref<T>::reset(T* p) {
    ptr_ = p;
    if (!p) {
        obj_.reset();
        owner_ = nullptr;
    } else if constexpr (std::is_same_v<T, GameObject>) {
        obj_ = p->weak();
        owner_ = p;
    } else {
        obj_ = p->gameObject().weak();
        owner_ = &p->gameObject();
    }
}

template <class T>
T* Ref<T>::get() const {
    return live() ? ptr_ : nullptr;
}

template <class T>
T* GameObject::getInChildren(bool includeInactive) const {
    if (auto* t = get<T>()) return t;
    for (auto& ch : children_) {
        if (!includeInactive && !ch->activeSelf()) continue;
        if (auto* t = ch->getInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_) {
        if (!includeInactive && !ch->activeSelf()) continue;
        auto sub = ch->getAllInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

}  // namespace ostrel
