// Fly High: a character with a member's face flies straight up or straight
// down at a constant speed; each tap reverses it. Turrets on both sides of
// the corridor wake as they scroll into view, turn and fire at it. A bullet
// hit, or sinking out of the bottom of the view, ends the game; the score is
// the height reached.
//
// FHControl is the scene controller (object "FHControl"), on the arcade
// session (games/arcade/frame/README.md): the start control of _Pregame
// begins play, and the end panel's replay loads the scene again. The world
// has no gravity.
#pragma once
#include <cstdint>
#include <string>

#include "games/arcade/frame/session.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"

namespace ostrel {

using FHState = arcade::ArcadeState;

class FHSpawnner;
class FHCharacter;

class FHControl : public Behaviour<FHControl, "FHControl"> {
public:
    // State and score ("currentState", "theScore") and the panels _Pregame,
    // _PlayLayout and _Over (scene-set).
    arcade::Session<FHState> session;
    Ref<FHSpawnner> spawnner;        // the turret pool (scene-set)
    Ref<GameObject> character;       // carries FHCharacter and a body (scene-set)
    float theForce = 0;               // the launch push, newtons for one step; fAtStart at set-up
    float fAtStart = 140;
    bool camToFollow = false;         // the view has begun to follow the character
    Ref<render::Camera> theCam;       // the main camera, taken at scene start
    Ref<audio::AudioSource> sound;   // played when the game ends (scene-set)

    void start() override;
    void update() override;
    void lateUpdate() override;

    void CompleteSetUp();
    void ClickFighting();
    void makeGameOver();
    void DieAction() { makeGameOver(); }
    void ContainerToBeHiden();
    bool uPlaying() const { return session.playing(); }

    template <class F>
    void fields(F& f) {
        session.fields(f);  // the score: the character's height, floored
        f.computed("uPlaying", [this] { return std::string(uPlaying() ? "true" : "false"); });
        f.field("camToFollow", camToFollow);
        f.field("theForce", theForce);
        f.field("gameOvers", gameOvers_);
        f.computed("viewY", [this] { return viewHeight(); });
        f.refs(spawnner, character, theCam, sound);
    }

private:
    int height() const;
    std::string viewHeight() const;
    FHCharacter* character_ = nullptr;
    int gameOvers_ = 0;  // endings run in this scene: one per game
};

}  // namespace ostrel
