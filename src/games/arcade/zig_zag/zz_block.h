// One block of the path: a block that falls far enough behind the view goes
// to the head of the path. ZZKiller, the trigger area below the view, hands
// back blocks that leave it through its bottom.
#pragma once
#include <string>

#include "platform/engine/engine.h"

namespace ostrel {

class ZZSpawn;

class ZZBlock : public Behaviour<ZZBlock, "ZZBlock"> {
public:
    Ref<ZZSpawn> spControl;  // set when the pool is made
    void update() override;

    template <class F>
    void fields(F& f) {
        f.computed("position", [this] { return positionText(); });
        f.refs(spControl);
    }

private:
    std::string positionText() const;
};

class ZZKiller : public Behaviour<ZZKiller, "ZZKiller"> {
public:
    std::string ot = "Obstac";  // the tag it recycles
    Ref<ZZSpawn> sControl;      // scene-set
    void onTriggerExit(GameObject& other) override;

    template <class F>
    void fields(F& f) {
        f.refs(sControl);
    }
};

}  // namespace ostrel
