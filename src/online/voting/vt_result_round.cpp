/*
 * Fills a round's block by cloning the match template once per match and then fits the block's
 * height to its contents. Adding a match leaves the height alone, so RectUpdate has to run after
 * the last InstiAMatch.
 */
#include "online/voting/vt_result_round.h"

#include "online/voting/vt_result_match.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ostrel::voting {

GameObject* VTResultRound::InstiAMatch(int mType, int theWinnderOrder, const std::array<std::string, 2>& sNames,
                                       const std::array<std::shared_ptr<render::Sprite>, 2>& thumbnails) {
    if (!prfMatchItem || !myMatchContainer) return nullptr;
    GameObject* item = prfMatchItem->clone(&myMatchContainer->gameObject());
    item->setActive(true);
    auto* match = item->get<VTResultMatch>();
    // A clone without the component is still returned, active but unfilled.
    if (!match) return item;
    match->CheckContainer(mType, theWinnderOrder);
    for (int k = 0; k < 2; ++k) {
        if (mType == 0) {
            if (match->songName[k]) match->songName[k]->text = sNames[k];
            continue;
        }
        ui::Image* img = (mType == 1 ? match->mvThumbnail[k] : match->photoThumbnails[k]).get();
        // Without a sprite the image stays as the template has it.
        if (img && thumbnails[k]) {
            img->sprite = thumbnails[k];
            img->color = {1, 1, 1, 1};
            img->preserveAspect = true;
        }
    }
    return item;
}

void VTResultRound::RectUpdate() {
    if (!myMatchContainer) return;
    // The layout comes first because the next line reads the size it produces: matches 300 high
    // give a block of 360.
    ui::rebuildLayout(&myMatchContainer->gameObject());
    ui::rectOf(&gameObject())->setHeight(myMatchContainer->size().y + kTitleSpace);
}

}  // namespace ostrel::voting
