// A named event of a Tricky Quest block: the operations a level's author
// bound to it, called in the order they were bound. An event nobody bound
// is simply not raised. Raising one calls the bound functions only, so it
// may happen every frame.
#pragma once
#include <functional>
#include <vector>

namespace ostrel::TrickyQuestUtils {

class TKEvent {
public:
    void add(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    bool empty() const { return listeners_.empty(); }
    void raise() const {
        // By index: a listener may bind more (never during play, but cheap to allow).
        for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]();
    }

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace ostrel::TrickyQuestUtils
