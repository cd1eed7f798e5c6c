/*
 * Fills one chart place for a song, a video or a photo, leaving out references the scene has not
 * set.
 */
#include "online/voting/vt_chart_item.h"

#include "platform/ui/text.h"

namespace ostrel::voting {

void VTChartItem::ShowMeRight(int mTYPE, int thePosi, const std::string& theProductName,
                              const std::string& thePhotoLink) {
    // Items are reused for every field, so the groups of the last chart go off before one comes
    // on.
    for (auto* c : {&ctnMusic, &ctnVideo, &ctnPhoto})
        if (GameObject* o = c->get()) o->setActive(false);
    std::string posi = std::to_string(thePosi);
    if (mTYPE == 0) {
        if (ctnMusic) ctnMusic->setActive(true);
        if (posiMusic) posiMusic->text = posi;
        if (txtSongName) txtSongName->text = theProductName;
    } else if (mTYPE == 1) {
        if (ctnVideo) ctnVideo->setActive(true);
        if (posiMV) posiMV->text = posi;
        if (txtMVName) txtMVName->text = theProductName;
        if (mvThumb) mvThumb->CallToLoadPhoto(thePhotoLink, false);
    } else {
        // Any type but 0 and 1 lands here; a photo has no title, so theProductName is unused.
        if (ctnPhoto) ctnPhoto->setActive(true);
        if (posiPhoto) posiPhoto->text = posi;
        if (photoThumb) photoThumb->CallToLoadPhoto(thePhotoLink, true);
    }
}

}  // namespace ostrel::voting
