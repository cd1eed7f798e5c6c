/*
 * Plays out a game's ending as a timed sequence, from the shake to the end panel. It reads the
 * score through a pointer after the wait, so the score's owner must outlive the sequence.
 */
#include "games/arcade/frame/session.h"

#include "games/arcade/frame/camera_shake.h"
#include "games/arcade/frame/game_over.h"
#include "platform/render/camera.h"

namespace ostrel::arcade {

Task runEnding(Ending how, Ref<GameObject> playLayout, Ref<GameObject> endPanel, const int32_t* score,
               std::function<void()> hidePanels) {
    if (how.shake > 0)
        if (render::Camera* cam = render::Camera::main()) shakePosition(&cam->gameObject(), how.shakeSeconds, how.shake);
    co_await wait(how.delay);
    if (how.hideAll && hidePanels) hidePanels();
    if (GameObject* p = playLayout.get()) p->setActive(false);
    showTheOver(endPanel.get(), how.finalScore ? how.finalScore() : int(*score));
    // Comes last because hidePanels may just have hidden this panel too.
    if (GameObject* e = endPanel.get()) e->setActive(true);
}

}  // namespace ostrel::arcade
