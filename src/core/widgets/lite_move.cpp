/*
 * Runs the move as a sequence: a tween drives the anchored position while a separate wait of equal
 * length holds back the end event.
 */
#include "core/widgets/lite_move.h"

#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace ostrel {

void LiteMove::CallToMove(float theDura) { startSequence(moveThere(theDura)); }

Task LiteMove::moveThere(float theDura) {
    ui::RectTransform* rt = ui::rectOf(&gameObject());
    tween::to(
        &gameObject(), theDura, [rt] { return rt->anchoredPosition; },
        [rt](Vec2 p) { rt->setPosition(p); }, theDestination);
    co_await wait(theDura);
    evAtEndMove.invoke();
}

}  // namespace ostrel
