// A turret with its one bullet. Woken at the top of the view, it turns
// toward the character within a range of angles and fires; it fires again
// only once its bullet has left through a side of the view.
#pragma once
#include <array>

#include "platform/audio/audio_source.h"
#include "games/arcade/frame/panels.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

class FHEnemy : public Behaviour<FHEnemy, "FHEnemy"> {
public:
    Ref<GameObject> myBullet;               // a child with its own body (template-set)
    Ref<GameObject> theChaTran;             // the character, set when the pool is made
    bool imActivating = false;              // in play and may fire
    std::array<float, 2> sAng{100, 140};    // aiming range, degrees counter-clockwise from up
    float rtTime = 0.3f;                    // seconds of turning before a shot
    float pushMin = 100, pushMax = 160;     // a shot's push, newtons for one step
    Ref<audio::AudioSource> sound;         // played at each shot (template-set)

    void ResetMe(Color theCol);
    void ResetMyBullet();
    void CallToShoot();
    void FireBullet();
    void update() override;

    template <class F>
    void fields(F& f) {
        f.computed("position", [this] { return arcade::fieldText(gameObject().worldPosition()); });
        f.field("imActivating", imActivating);
        f.computed("aim", [this] { return std::to_string(int(sAng[0])) + " " + std::to_string(int(sAng[1])); });
        f.refs(myBullet, theChaTran, sound);
    }

private:
    bool turning_ = false;           // a turn is under way; the shot follows it
    float turnFrom_ = 0, turnTo_ = 0;
    float turnTime_ = 0;
};

}  // namespace ostrel
