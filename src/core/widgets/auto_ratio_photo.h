// Fits a photo to its frame: the photo keeps its proportions and covers the
// whole frame, which clips what sticks out on two sides.
#pragma once
#include <memory>

#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/render/texture.h"
#include "platform/ui/rect_transform.h"

namespace ostrel {

class AutoRatioPhoto : public Behaviour<AutoRatioPhoto, "AutoRatioPhoto"> {
public:
    Ref<ui::RectTransform> theMaskRect;   // the frame
    Ref<ui::RectTransform> thePhotoRect;  // the photo inside it

    void ReshapeRatio(const std::shared_ptr<render::Texture>& theTexture2D);
    // The covering size of a w x h image in a frame of the given size.
    static Vec2 coverSize(int w, int h, Vec2 frame);

    template <class F>
    void fields(F& f) {
        f.refs(theMaskRect, thePhotoRect);
    }
};

}  // namespace ostrel
