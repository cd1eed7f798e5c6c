// One note of Feel the beat: an orb with a decor ring and two wings. When
// it is caught the orb goes and the wings fly apart and fade.
#pragma once
#include <array>
#include <memory>

#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

class FTBNote : public Behaviour<FTBNote, "FTBNote"> {
public:
    static constexpr int kStyles = 5;
    Ref<render::SpriteRenderer> myORB, myDecor, lineLeft, lineRight;
    Ref<GameObject> rLeft, rRight;
    std::array<std::shared_ptr<render::Sprite>, kStyles> sprOrb;
    std::array<Color, kStyles> clr;
    bool imCatched = false;
    int myCurrentStyle = 0;
    float dToGetAway = 120;  // units the wings fly apart
    float tToShow = 0.6f;    // seconds
    void ShowWhenCatch();
    void ChangeMyStyle(int style);

    template <class F>
    void fields(F& f) {
        f.field("imCatched", imCatched);
        f.field("myCurrentStyle", myCurrentStyle);
        f.refs(myORB, myDecor, lineLeft, lineRight, rLeft, rRight);
    }
};

}  // namespace ostrel
