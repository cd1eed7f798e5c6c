// A 2D trigger area that tells right objects (those listed in correctOnes)
// from wrong ones as they enter and leave it.
#pragma once
#include <vector>

#include "core/widgets/event.h"
#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"

namespace ostrel {

class MyTrigger : public Behaviour<MyTrigger, "MyTrigger"> {
public:
    std::vector<Ref<GameObject>> correctOnes;
    bool hideReached = false;  // hide a right object once it entered
    Event evEnterCorrect, evEnterWrong, evExitCorrect, evExitWrong;

    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;
    bool isCorrect(const GameObject& o) const;

    template <class F>
    void fields(F& f) {
        f.refs(correctOnes);
    }
};

}  // namespace ostrel
