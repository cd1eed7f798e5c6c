#include "online/voting/vt_chart_item.h"

#include "platform/ui/text.h"

namespace ostrel::voting {

void VTChartItem::ShowMeRight(int mTYPE, int thePosi, const std::string& theProductName,
                              const std::string& thePhotoLink) {
    for (auto* c : {&_CTNMusic, &_CTNVideo, &_CTNPhoto})
        if (GameObject* o = c->get()) o->setActive(false);
    std::string posi = std::to_string(thePosi);
    if (mTYPE == 0) {
        if (_CTNMusic) _CTNMusic->setActive(true);
        if (_PosiMusic) _PosiMusic->text = posi;
        if (_TxtSongName) _TxtSongName->text = theProductName;
    } else if (mTYPE == 1) {
        if (_CTNVideo) _CTNVideo->setActive(true);
        if (_PosiMV) _PosiMV->text = posi;
        if (_TxtMVName) _TxtMVName->text = theProductName;
        if (_MVThumb) _MVThumb->CallToLoadPhoto(thePhotoLink, false);
    } else {
        if (_CTNPhoto) _CTNPhoto->setActive(true);
        if (_PosiPhoto) _PosiPhoto->text = posi;
        if (_PhotoThumb) _PhotoThumb->CallToLoadPhoto(thePhotoLink, true);
    }
}

}  // namespace ostrel::voting
