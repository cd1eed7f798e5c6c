// Dual: two characters rise side by side as mirror images; every tap
// reverses the sideways drift of both, one to the left and the other to the
// right. Obstacles, some of them spinning, are stacked above with random
// gaps. Touching any, or the left character leaving the view, ends the game;
// the score is the left character's height.
//
// DualControl is the scene controller (object "DualControl"), on the arcade
// session (games/arcade/frame/README.md). The world has no gravity.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "games/arcade/frame/session.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

using DualState = arcade::PreparingState;

class DualSpawn;

class DualControl : public Behaviour<DualControl, "DualControl"> {
public:
    // State and score ("currentState", "theScore") and the panels _Pregame,
    // _Playlayout and _YouWin (scene-set).
    arcade::Session<DualState> session;
    Ref<GameObject> crt0, crt1;                    // the left and the right character (scene-set)
    Ref<GameObject> explodeFX;                      // effect prototype (scene-set)
    Ref<GameObject> theCam;                          // the main camera's object, taken at scene start
    float theForce = 150;                            // newtons, for one physics step
    bool toCen = true;                               // drifting toward the centre
    Ref<DualSpawn> spawner;                          // scene-set
    std::array<Ref<audio::AudioSource>, 2> soundFX;  // [0] the tap, [1] the crash (scene-set)

    void start() override;
    void update() override;
    void lateUpdate() override;

    void onSetUpDone();
    void ChangeCharacterKinematic(bool theVal);
    void PushForceToChangeDirection(float fForFirst, GameObject* theCha);
    void onHit();
    void makeExplode(GameObject* go);
    void makeGameOver();
    void clickRetry();

    template <class F>
    void fields(F& f) {
        session.fields(f);  // the score: the left character's height, floored
        f.field("toCen", toCen);
        f.field("theForce", theForce);
        f.computed("viewY", [this] { return viewHeight(); });
        f.refs(crt0, crt1, explodeFX, theCam, spawner, soundFX);
    }

private:
    int leftHeight() const;
    std::string viewHeight() const;
    Ref<physics::Rigidbody2D> body0_, body1_;
    Ref<render::SpriteRenderer> look0_;  // the left character, watched for leaving the view
};

}  // namespace ostrel
