// A list of actions set up by a scene's author and invoked together, in the
// order they were added; an empty event does nothing.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace ostrel {

class Event {
public:
    void add(std::function<void()> action) { actions_.push_back(std::move(action)); }
    void clear() { actions_.clear(); }
    bool empty() const { return actions_.empty(); }
    // A copy of the list runs, so an action may change the event.
    void invoke() const {
        auto run = actions_;
        for (auto& a : run)
            if (a) a();
    }

private:
    std::vector<std::function<void()>> actions_;
};

}  // namespace ostrel
