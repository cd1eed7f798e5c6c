#include "core/widgets/my_trigger.h"

namespace ostrel {

bool MyTrigger::isCorrect(const GameObject& o) const {
    for (auto& r : correctOnes)
        if (r.get() == &o) return true;
    return false;
}

void MyTrigger::onTriggerEnter(GameObject& other) {
    if (!isCorrect(other)) {
        _EVEnterWrong.invoke();
        return;
    }
    _EVEnterCorrect.invoke();
    if (hideReached) other.setActive(false);
}

void MyTrigger::onTriggerExit(GameObject& other) {
    if (isCorrect(other))
        _EVExitCorrect.invoke();
    else
        _EVExitWrong.invoke();
}

}  // namespace ostrel
