// A small ordered map on one sorted vector. Erasing keeps the capacity, so a
// map whose entries come and go every frame (fingers, for example) stops
// allocating once it has held its largest size.
#pragma once
#include <algorithm>
#include <utility>
#include <vector>

namespace ostrel {

template <class K, class V>
class FlatMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }
    void clear() { items_.clear(); }

    iterator find(const K& key) {
        auto it = lowerBound(key);
        return it != items_.end() && it->first == key ? it : items_.end();
    }
    const_iterator find(const K& key) const { return const_cast<FlatMap*>(this)->find(key); }

    // Inserting moves later entries: references taken before it go stale.
    V& operator[](const K& key) {
        auto it = lowerBound(key);
        if (it == items_.end() || it->first != key) it = items_.insert(it, value_type{key, V{}});
        return it->second;
    }

    iterator erase(iterator it) { return items_.erase(it); }

private:
    iterator lowerBound(const K& key) {
        return std::lower_bound(items_.begin(), items_.end(), key,
                                [](const value_type& e, const K& k) { return e.first < k; });
    }
    std::vector<value_type> items_;
};

}  // namespace ostrel
