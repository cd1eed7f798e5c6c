// Recolours an image on request.
#pragma once
#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/ui/image.h"

namespace ostrel {

// Applies tgColor only when CallChangeColor() is called; while theImage refers to nothing the call
// does nothing, so the reference may stay unset.
class LiteColor : public Behaviour<LiteColor, "LiteColor"> {
public:
    Ref<ui::Image> theImage;
    Color tgColor;

    void CallChangeColor() {
        if (ui::Image* i = theImage.get()) i->color = tgColor;
    }

    template <class F>
    void fields(F& f) {
        f.refs(theImage);
    }
};

}  // namespace ostrel
