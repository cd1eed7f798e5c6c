// Correspondence between an original object tree and its copy, used while
// cloning to point references at the copy.
#pragma once
#include <array>
#include <unordered_map>
#include <vector>

#include "platform/engine/object.h"

namespace ostrel {

class CloneMap {
public:
    void add(const GameObject* from, GameObject* to) { objects_[from] = to; }
    void add(const Component* from, Component* to) { components_[from] = to; }
    GameObject* map(const GameObject* o) const {
        auto it = objects_.find(o);
        return it == objects_.end() ? nullptr : it->second;
    }
    Component* map(const Component* c) const {
        auto it = components_.find(c);
        return it == components_.end() ? nullptr : it->second;
    }
    // Points a reference into the copy when it pointed into the original.
    template <class T>
    void remap(Ref<T>& ref) const {
        T* p = ref.ptr_;
        if (!p || ref.obj_.expired()) return;
        if constexpr (std::is_same_v<T, GameObject>) {
            if (auto* to = map(p)) ref.reset(to);
        } else {
            // The copy is not attached yet, so its owner comes from the map.
            auto* to = map(static_cast<const Component*>(p));
            auto* owner = map(ref.owner_);
            if (to && owner) {
                ref.ptr_ = static_cast<T*>(to);
                ref.obj_ = owner->weak();
                ref.owner_ = owner;
            }
        }
    }
    template <class T>
    void remap(std::vector<Ref<T>>& refs) const {
        for (auto& r : refs) remap(r);
    }
    template <class T, size_t N>
    void remap(std::array<Ref<T>, N>& refs) const {
        for (auto& r : refs) remap(r);
    }
    template <class T, size_t N>
    void remap(Ref<T> (&refs)[N]) const {
        for (auto& r : refs) remap(r);
    }

private:
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace ostrel
