// Zig Zag: a character glides diagonally up a zig-zag path of square
// blocks; each tap flips its sideways direction. Leaving the block it is on
// ends the game; every block left behind scores a point, and every six
// points the glide gets faster. Twenty pooled blocks make the endless path.
//
// ZZControl is the scene controller (object "ZZControl"), on the arcade
// session (games/arcade/frame/README.md): the start control of _Pregame
// readies the character, the first tap launches it. The world has no
// gravity; pushes move the character.
#pragma once
#include <cstdint>
#include <string>

#include "games/arcade/frame/session.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigidbody.h"

namespace ostrel {

using ZZState = arcade::PreparingState;

class ZZSpawn;

class ZZControl : public Behaviour<ZZControl, "ZZControl"> {
public:
    // State and score ("currentState", "theScore") and the panels _Pregame,
    // _PlayLayout and _YouWin (scene-set).
    arcade::Session<ZZState> session;
    Ref<GameObject> character;       // with its body and ZZCha (scene-set)
    Ref<ZZSpawn> spawner;            // the block pool (scene-set)
    float theForce = 0;               // the sideways push, newtons for one step
    float fAtStart = 140;
    bool movingRight = true;
    int32_t stepToGainSpeed = 6;      // points per speed step
    Ref<audio::AudioSource> sound;   // played at each change of direction (scene-set)

    void start() override;
    void update() override;
    void lateUpdate() override;

    void hideAll();
    void onFighting();
    Task makeGameStart();
    void TapChangeDirection();
    void onASuccess();
    void onFall() { makeGameOver(); }
    void makeGameOver();
    void clickRetry();

    GameObject* view() const { return cam_.get(); }

    template <class F>
    void fields(F& f) {
        session.fields(f);  // the score: blocks left behind
        f.field("theForce", theForce);
        f.field("movingRight", movingRight);
        f.computed("viewY", [this] { return viewHeight(); });
        f.refs(character, spawner, sound);
    }

private:
    std::string viewHeight() const;
    Ref<physics::Rigidbody2D> body_;
    Ref<GameObject> cam_;
    SequenceId starting_ = 0;  // makeGameStart, while it runs
};

}  // namespace ostrel
