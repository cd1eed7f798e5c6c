// Jump Tap: a chibi falls under the world's gravity; each tap makes it jump
// up and a little toward the side of the screen that was tapped. It climbs
// through an endless column of gates (a left bar, a right bar and a block
// under the gap); touching a part or dropping out of view ends the game, and
// the score is the height it reached.
//
// JTControl is the scene controller (object "JTControl"), on the arcade
// session (games/arcade/frame/README.md). The scene keeps the gravity the
// home screen set, (0, -9.81).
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

enum class JTState : int32_t { Loading = 0, ReadyToPlay = 1, Playing = 2, Over = 3 };
const char* nameOf(JTState s);

class JTSpawn;

class JTControl : public Behaviour<JTControl, "JTControl"> {
public:
    // State and score ("currentState", "theScore") and the panels _Loading,
    // _Pregame, _PlayLayout and _Over (scene-set).
    arcade::Session<JTState> session{{JTState::Loading, JTState::ReadyToPlay, JTState::Playing, JTState::Over}};
    Ref<JTSpawn> spawnner;                          // the gate pool (scene-set)
    Ref<GameObject> theChibi;                       // the character, with its body and JTChibi (scene-set)
    Ref<GameObject> theCam;                         // the main camera's object, taken at scene start
    float jumpForce = 360;                           // newtons upward, for one physics step
    float sideForce = 50;                            // newtons toward the tapped side
    std::array<Ref<audio::AudioSource>, 2> soundFX;  // [0] the jump, [1] the crash (scene-set)

    void start() override;
    void update() override;
    void lateUpdate() override;

    void hideAll();
    void readyToPlay(bool first);
    void makeItJump();
    void failCatch();
    void makeGameOver();
    void clickRetry();

    template <class F>
    void fields(F& f) {
        session.fields(f);  // the score: the chibi's height, floored
        f.field("jumpForce", jumpForce);
        f.field("sideForce", sideForce);
        f.computed("viewY", [this] { return viewHeight(); });
        f.refs(spawnner, theChibi, theCam, soundFX);
    }

private:
    std::string viewHeight() const;
    int heightReached() const;
    Ref<physics::Rigidbody2D> body_;
    Ref<render::SpriteRenderer> look_;  // what the camera must see
};

}  // namespace ostrel
