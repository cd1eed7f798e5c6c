// Builds the "Gallery" scene: the page picker and the 18 thumbnail slots,
// the large-photo view with saving, the coin wallet, and the GLRControl
// that drives them.
#pragma once

namespace ostrel::gallery {
void buildGalleryScene();
}
