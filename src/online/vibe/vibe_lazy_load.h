// The webtoon reader's trigger area: a slot of the pool that comes into it
// (scrolled there, or shown while there) starts its download when it is
// ready and not loaded yet. The area and the slots are UI rectangles of one
// canvas, so their overlap is measured in canvas space.
#pragma once
#include <vector>

#include "platform/engine/object.h"

namespace ostrel::ui {
class RectTransform;
}

namespace ostrel::vibe {

class VibeToonImage;

class VibeLazyLoad : public Behaviour<VibeLazyLoad, "VibeLazyLoad"> {
public:
    Ref<ui::RectTransform> myRect;  // default: this object's rectangle

    void awake() override;
    void onDisable() override;
    void lateUpdate() override;
    // The slots to watch, set once when the pool is made.
    void Watch(std::vector<Ref<VibeToonImage>> slots);

    template <class F>
    void fields(F& f) {
        f.refs(myRect, slots_);
    }

private:
    std::vector<Ref<VibeToonImage>> slots_;
    std::vector<char> inside_;  // per slot: in the area at the last look
};

}  // namespace ostrel::vibe
