// A runner of Lanes. A lane change moves it sideways at its own speed until
// it has reached (or just passed) its other lane; a second tap during the
// change turns it back. It wears a member picture whenever it is shown, and
// meeting an object tagged "Obstac" stops it and ends the game.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "games/arcade/frame/panels.h"
#include "games/arcade/frame/trail.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

class LNControl;

class LNCha : public Behaviour<LNCha, "LNCha"> {
public:
    Ref<LNControl> lControl;                             // scene-set
    bool changingLane = false;
    bool toRight = true;
    float myLeft = -1.85f, myRight = 0.65f;              // world x of its two lanes (scene-set per runner)
    float theSpeed = 10;                                 // sideways, units per second
    std::string theTag = "Obstac";                       // the tag that kills
    Ref<GameObject> myFX;                                // crash effect prototype (scene-set)
    bool realAva = true;
    std::vector<std::shared_ptr<render::Sprite>> mbimg;  // member pictures (scene-set)
    Ref<render::SpriteRenderer> face;                   // where the picture shows (scene-set)
    Ref<arcade::Trail> trail;                           // scene-set

    void onEnable() override;
    void update() override;
    void onTriggerEnter(GameObject& other) override;

    void callChangeLane();
    void moveHori(float sp2);

    template <class F>
    void fields(F& f) {
        f.field("changingLane", changingLane);
        f.field("toRight", toRight);
        f.field("myLeft", myLeft);
        f.field("myRight", myRight);
        f.field("theSpeed", theSpeed);
        f.field("realAva", realAva);
        f.computed("position", [this] { return arcade::fieldText(gameObject().worldPosition()); });
        f.refs(lControl, myFX, face, trail);
    }
};

}  // namespace ostrel
