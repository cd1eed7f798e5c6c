// The Ring: a ring slides to the right along an endless wire of straight
// segments joined at random angles. It falls under the world's gravity and
// each tap kicks it upward; the wire touching the ring ends the game. The
// score is the distance travelled: the ring's x, floored.
//
// RingControl is the scene controller (object "RingControl"), on the arcade
// session (games/arcade/frame/README.md). The game keeps the gravity the
// home screen set.
#pragma once
#include <cstdint>
#include <string>

#include "games/arcade/frame/session.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigidbody.h"

namespace ostrel {

using RingState = arcade::PreparingState;

class RingSpawn;

class RingControl : public Behaviour<RingControl, "RingControl"> {
public:
    // State and score ("cState", "theScore": the ring's x floored) and the
    // panels _Pregame, _Playlayout, _YouWin and _Loading (scene-set).
    arcade::Session<RingState> session;
    Ref<GameObject> theRing;        // "_TheRing", with its body (scene-set)
    float theSpeed = 1.8f;          // units a second to the right
    float jumpForce = 130;          // newtons for one physics step
    Ref<RingSpawn> spawn;           // the wire (scene-set)
    Ref<audio::AudioSource> sound;  // played at each kick (scene-set)
    Ref<GameObject> crashFX;        // the contact parts' effect, joined to the pool at start (scene-set)

    void start() override;
    void update() override;

    void readyToPlay();
    void onHit();
    void makeGameOver();
    void clickRetry();

    GameObject* theCam() const { return cam_.get(); }
    int distance() const;  // the ring's x, floored

    template <class F>
    void fields(F& f) {
        session.fields(f, "cState", "theScore");
        f.field("theSpeed", theSpeed);
        f.field("jumpForce", jumpForce);
        f.computed("ringPosition", [this] { return ringText(); });
        f.refs(theRing, spawn, sound, crashFX);
    }

private:
    std::string ringText() const;
    Ref<GameObject> cam_;
    Ref<physics::Rigidbody2D> body_;
};

}  // namespace ostrel
