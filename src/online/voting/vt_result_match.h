// One match of the bracket: both entries (titles for songs, pictures for
// music videos and photos), the winner clear and the loser faded.
#pragma once
#include <array>

#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"

namespace ostrel::ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}

namespace ostrel::voting {

class VTResultMatch : public Behaviour<VTResultMatch, "VTResultMatch"> {
public:
    static constexpr float kSongHeight = 80, kPictureHeight = 150;
    static constexpr float kLoserAlpha = 0.3f;

    Ref<GameObject> ctnMusic, ctnVideo, ctnPhoto;
    std::array<Ref<ui::Text>, 2> songName;
    std::array<Ref<ui::CanvasGroup>, 2> songCanvas, mvCanvas, photoCanvas;
    std::array<Ref<ui::Image>, 2> mvThumbnail, photoThumbnails;
    Ref<ui::RectTransform> myRECT;

    // mType 0 song, 1 music video, 2 photo.
    void CheckContainer(int mType, int wonORder);

    template <class F>
    void fields(F& f) {
        f.refs(ctnMusic, ctnVideo, ctnPhoto, songName, songCanvas, mvCanvas, photoCanvas, mvThumbnail, photoThumbnails, myRECT);
    }
};

}  // namespace ostrel::voting
