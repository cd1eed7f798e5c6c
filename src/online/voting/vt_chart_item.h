// One place of the chart: its position with a song title, a music video's
// thumbnail and title, or a photo.
#pragma once
#include <string>

#include "online/voting/photo_loader.h"
#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"

namespace ostrel::ui {
class Text;
}

namespace ostrel::voting {

class VTChartItem : public Behaviour<VTChartItem, "VTChartItem"> {
public:
    Ref<GameObject> _CTNMusic, _CTNVideo, _CTNPhoto;
    Ref<ui::Text> _PosiMusic, _PosiMV, _PosiPhoto;
    Ref<ui::Text> _TxtSongName, _TxtMVName;
    Ref<AutoLoadPhoto> _MVThumb, _PhotoThumb;

    // mTYPE 0 song, 1 music video, 2 photo; thePhotoLink is a full address.
    void ShowMeRight(int mTYPE, int thePosi, const std::string& theProductName, const std::string& thePhotoLink);

    template <class F>
    void fields(F& f) {
        f.refs(_CTNMusic, _CTNVideo, _CTNPhoto, _PosiMusic, _PosiMV, _PosiPhoto, _TxtSongName, _TxtMVName, _MVThumb, _PhotoThumb);
    }
};

}  // namespace ostrel::voting
