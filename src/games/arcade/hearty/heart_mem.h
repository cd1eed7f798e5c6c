// One of Hearty's two pictures: a member photo with the heart slots over
// it, in the same order on both. The sample shows the question's hearts
// and turns; on the play picture each slot is a button and its heart shows
// once found.
#pragma once
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/image.h"

namespace ostrel {

class HeartControl;

class HeartMem : public Behaviour<HeartMem, "HeartMem"> {
public:
    HeartControl* hControl = nullptr;     // scene-set
    Ref<ui::Image> iMem;                  // the member photo
    std::vector<Ref<GameObject>> myHearts;  // the heart of each slot
    float rtSpeed = 3;                    // degrees a second
    bool calledRotate = false;            // turning
    float dtnAng = 0;                     // the angle it turns toward

    void update() override;

    // Bound to slot theID's button on the play picture.
    void HeartClick(int32_t theID);
    void AllHeartHided();
    // Shows the photo and exactly the slots marked in avaiHeart.
    void ChangeMe(std::shared_ptr<render::Sprite> mImage, const std::vector<bool>& avaiHeart);
    // Tilts the picture to ttAng and turns it toward -ttAng at about ttSpeed.
    void CallForAnge(float ttAng, float ttSpeed);

    template <class F>
    void fields(F& f) {
        f.field("rtSpeed", rtSpeed);
        f.field("_CalledRotate", calledRotate);
        f.field("dtnAng", dtnAng);
        f.computed("angle", [this] { return std::to_string(transform().localRotation); });
        f.refs(iMem, myHearts);
    }
};

}  // namespace ostrel
