// The tilted window of Eyes, Noses, Lips: a mask turned with the window's
// rectangle, so only the part of the photo inside it shows. The photo is
// the window's child and is kept still in the photo frame whatever the
// window does (placed, widened, or opening over the whole photo): each
// frame it takes the inverse of the window's placement. An outline object
// outside the mask follows the window's edge.
#pragma once
#include "platform/engine/engine.h"

namespace ostrel {

class ENLWindow : public Behaviour<ENLWindow, "ENLWindow"> {
public:
    Ref<GameObject> photo;    // child of this window, the photo frame's size
    Ref<GameObject> outline;  // sibling drawn over the window, or none
    float outlineMargin = 6;  // canvas units round the window

    void lateUpdate() override { follow(); }
    // Places the photo and the outline for the window as it stands now.
    void follow();

    template <class F>
    void fields(F& f) {
        f.field("outlineMargin", outlineMargin);
        f.refs(photo, outline);
    }
};

}  // namespace ostrel
