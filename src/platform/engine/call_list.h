// The components that take one kind of engine call, in the order they were
// registered. A pass may add or remove members while it runs: it goes on
// after the last component it called, and components registered after the
// pass began wait for the next one.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace ostrel {

template <class C>
class CallList {
public:
    // Members are ordered by their serial number (registration order).
    void add(C* c) {
        auto it = std::lower_bound(items_.begin(), items_.end(), c->engineSerial(), bySerial);
        items_.insert(it, c);
        ++version_;
    }
    void remove(C* c) {
        auto it = std::lower_bound(items_.begin(), items_.end(), c->engineSerial(), bySerial);
        if (it == items_.end() || *it != c) return;
        items_.erase(it);
        ++version_;
    }
    void clear() {
        items_.clear();
        ++version_;
    }
    size_t size() const { return items_.size(); }

    // Calls fn for every member with a serial below `before`.
    template <class F>
    void each(uint64_t before, F&& fn) {
        size_t i = 0;
        while (i < items_.size()) {
            C* c = items_[i];
            uint64_t serial = c->engineSerial();
            if (serial >= before) return;
            uint64_t version = version_;
            fn(c);
            if (version == version_)
                ++i;
            else
                i = static_cast<size_t>(std::upper_bound(items_.begin(), items_.end(), serial, serialBelow) -
                                        items_.begin());
        }
    }

private:
    static bool bySerial(const C* c, uint64_t s) { return c->engineSerial() < s; }
    static bool serialBelow(uint64_t s, const C* c) { return s < c->engineSerial(); }
    std::vector<C*> items_;
    uint64_t version_ = 0;
};

}  // namespace ostrel
