// A developer scene that shows every widget, with sample text in each of the
// app's languages. Not reachable from the player's screens.
#pragma once

namespace ostrel::ui {
void buildWidgetGallery();
}
