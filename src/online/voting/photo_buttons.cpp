/*
 * Finds a frame's reload and full-view buttons by object name and ties them to its loader, passing
 * over a button that is not there.
 */
#include "online/voting/photo_buttons.h"

#include "platform/ui/button.h"

namespace ostrel::voting {

void bindPhotoButtons(AutoLoadPhoto* loader) {
    if (!loader) return;
    // Clicks come later, so the handlers check this Ref first.
    Ref<AutoLoadPhoto> self(loader);
    GameObject& frame = loader->gameObject();
    if (GameObject* reload = frame.findDeep("TapOnReload()"))
        if (auto* b = reload->get<ui::Button>()) b->onClick = [self] {
                if (self) self->TapOnReload();
            };
    if (GameObject* view = frame.findDeep("ClickCallViewFull()"))
        if (auto* b = view->get<ui::Button>()) b->onClick = [self] {
                // Before a texture exists, a click does nothing.
                if (self && self->theTexture2D) self->ClickCallViewFull();
            };
}

}  // namespace ostrel::voting
