// The buttons of a photo frame: "TapOnReload()" on its failure overlay and,
// where there is one, "ClickCallViewFull()" over the photo. A copied frame
// gets its buttons bound again, since a copied call would reach the original.
#pragma once
#include "online/voting/photo_loader.h"

namespace ostrel::voting {
void bindPhotoButtons(AutoLoadPhoto* loader);
}
