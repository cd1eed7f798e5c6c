// An avatar on Name Clock's dial: one member's face with a trigger area
// that tells the controller when the clock hand comes over it and leaves.
// It knows whether the hand is over it even while it does not report, so
// the controller can read the pointing afresh when reporting resumes.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"

namespace ostrel {

class NCLControl;

class NCLMem : public Behaviour<NCLMem, "NCLMem"> {
public:
    NCLControl* theControl = nullptr;  // scene-set
    Ref<ui::Image> myAvatar;
    int32_t myMemID = 0;
    std::string triggerName;  // the hand's object name
    bool needChecking = false;
    bool handOver = false;    // the hand is in the area now
    std::vector<std::shared_ptr<render::Sprite>> mAvatars;  // by roster index (scene-set)

    void SetMeUp(int32_t mID);
    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;
    void onDisable() override { handOver = false; }

    template <class F>
    void fields(F& f) {
        f.field("myMemID", myMemID);
        f.field("_TriggerName", triggerName);
        f.field("needChecking", needChecking);
        f.field("handOver", handOver);
        f.refs(myAvatar);
    }
};

}  // namespace ostrel
