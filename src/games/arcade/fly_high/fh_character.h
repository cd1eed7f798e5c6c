// The flying character: a member's face with a marker for the way it
// flies. Each reversal stops it and pushes it the other way, so it keeps
// one constant speed; a bullet that reaches it ends the game.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "games/arcade/frame/panels.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

class FHControl;

class FHCharacter : public Behaviour<FHCharacter, "FHCharacter"> {
public:
    Ref<FHControl> theControl;                               // scene-set
    Ref<GameObject> signUp, signDown;                      // direction markers (scene-set)
    Ref<render::SpriteRenderer> myFace;                      // scene-set
    std::vector<std::shared_ptr<render::Sprite>> mbImage;  // member faces (scene-set, non-empty)
    Ref<physics::Rigidbody2D> myBody;                        // scene-set
    bool imMovingUp = true;
    Vec2 theForce;                                           // the push of the last reversal
    float fAmount = 120;                                     // newtons for one step
    std::string nameOfBullet = "BULLET";

    void ResetAtStart();
    void ChangeMyDirection();
    void CheckSign();
    void CallAddForce();
    void onTriggerEnter(GameObject& other) override;

    template <class F>
    void fields(F& f) {
        f.computed("position", [this] { return arcade::fieldText(gameObject().worldPosition()); });
        f.field("imMovingUp", imMovingUp);
        f.field("fAmount", fAmount);
        f.refs(theControl, signUp, signDown, myFace, myBody);
    }
};

}  // namespace ostrel
