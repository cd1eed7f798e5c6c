/*
 * Activates the one container that fits the kind of entry, resizes the row for it and sets the two
 * entries' opacity from the result.
 */
#include "online/voting/vt_result_match.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ostrel::voting {

void VTResultMatch::CheckContainer(int mType, int wonORder) {
    for (auto* c : {&ctnMusic, &ctnVideo, &ctnPhoto})
        if (GameObject* o = c->get()) o->setActive(false);
    // Any mType other than 0 or 1 counts as photo, here and in the card choice below.
    const Ref<GameObject>& shown = mType == 0 ? ctnMusic : mType == 1 ? ctnVideo : ctnPhoto;
    if (GameObject* o = shown.get()) o->setActive(true);
    if (myRECT) myRECT->setHeight(mType == 0 ? kSongHeight : kPictureHeight);
    const auto& cards = mType == 0 ? songCanvas : mType == 1 ? mvCanvas : photoCanvas;
    // With a wonORder of neither 0 nor 1, both cards are faded.
    for (int k = 0; k < 2; ++k)
        if (cards[k]) cards[k]->alpha = k == wonORder ? 1.f : kLoserAlpha;
}

}  // namespace ostrel::voting
