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
    Ref<GameObject> ctnMusic, ctnVideo, ctnPhoto;
    Ref<ui::Text> posiMusic, posiMV, posiPhoto;
    Ref<ui::Text> txtSongName, txtMVName;
    Ref<AutoLoadPhoto> mvThumb, photoThumb;

    // mTYPE 0 song, 1 music video, 2 photo; thePhotoLink is a full address.
    void ShowMeRight(int mTYPE, int thePosi, const std::string& theProductName, const std::string& thePhotoLink);

    template <class F>
    void fields(F& f) {
        f.refs(ctnMusic, ctnVideo, ctnPhoto, posiMusic, posiMV, posiPhoto, txtSongName, txtMVName, mvThumb, photoThumb);
    }
};

}  // namespace ostrel::voting
