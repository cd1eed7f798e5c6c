/*
 * Compares entering and leaving objects with correctOnes by identity, not by name, and invokes the
 * matching event.
 */
#include "core/widgets/my_trigger.h"

namespace ostrel {

bool MyTrigger::isCorrect(const GameObject& o) const {
    for (auto& r : correctOnes)
        if (r.get() == &o) return true;
    return false;
}

void MyTrigger::onTriggerEnter(GameObject& other) {
    if (!isCorrect(other)) {
        evEnterWrong.invoke();
        return;
    }
    evEnterCorrect.invoke();
    // Comes after the event, so its actions run before this deactivation.
    if (hideReached) other.setActive(false);
}

void MyTrigger::onTriggerExit(GameObject& other) {
    if (isCorrect(other))
        evExitCorrect.invoke();
    else
        evExitWrong.invoke();
}

}  // namespace ostrel
