/*
 * Computes the smallest size that covers a frame in the image's own proportions and applies it to
 * the photo.
 */
#include "core/widgets/auto_ratio_photo.h"

namespace ostrel {

// Needs heights above 0. A 400 x 200 image in a 288 x 288 frame becomes 576 x 288.
Vec2 AutoRatioPhoto::coverSize(int w, int h, Vec2 frame) {
    float r = float(w) / float(h);
    if (r >= frame.x / frame.y) return {r * frame.y, frame.y};
    return {frame.x, frame.x / r};
}

void AutoRatioPhoto::ReshapeRatio(const std::shared_ptr<render::Texture>& theTexture2D) {
    if (!theTexture2D || theTexture2D->width() <= 0 || theTexture2D->height() <= 0) return;
    ui::RectTransform* mask = theMaskRect.get();
    ui::RectTransform* photo = thePhotoRect.get();
    if (!mask || !photo) return;
    Vec2 frame = mask->size();
    if (frame.x <= 0 || frame.y <= 0) return;
    photo->setSize(coverSize(theTexture2D->width(), theTexture2D->height(), frame));
}

}  // namespace ostrel
