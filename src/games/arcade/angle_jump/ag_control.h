// Angle Jump: a ball hops upward from spinning planet to spinning planet.
// A tap launches it the way its planet faces; each landing scores one; a
// skull planet or a flight out of view ends the game.
//
// AG_Control is the scene controller (object "AG_Control"). It follows the
// arcade frame (games/arcade/frame/README.md).
#pragma once
#include <cstdint>

#include "games/arcade/frame/arcade_state.h"
#include "games/arcade/frame/session.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"

namespace ostrel {

using AGState = arcade::ArcadeState;

class AG_Spawnner;

class AG_Control : public Behaviour<AG_Control, "AG_Control"> {
public:
    // State, score ("currentState", "theScore") and the panels _Pregame,
    // _PlayLayout, _YouWin and _Loading (scene-set).
    arcade::Session<AGState> session;
    Ref<GameObject> theBall;        // object "TheBall", carries AG_Ball (scene-set)
    Ref<GameObject> dieFX, meetFX;  // effect prototypes (scene-set)
    Ref<AG_Spawnner> spawnner;      // the planet pool (scene-set)
    float camDistance = 2;          // world units the view centre stays above the ball
    Ref<audio::AudioSource> sound;  // played when the game ends (scene-set)

    void start() override;
    void update() override;
    void lateUpdate() override;

    void HideContainers();
    void CompleteSetUp();
    void StickPlanet(Vec3 vForFX);
    void DeadNow();
    void OutScreen();
    // Ends the game once: the sound, then the end panel after 0.5 s.
    void makeGameOver();
    void ClickReplay();

    render::Camera* camera() const { return cam_.get(); }

    template <class F>
    void fields(F& f) {
        session.fields(f);  // the score is the number of landings
        f.field("camDistance", camDistance);
        f.computed("viewY", [this] { return viewHeight(); });  // where the view stands, for scripts
        f.refs(theBall, dieFX, meetFX, spawnner, sound);
    }

private:
    void setUp();
    std::string viewHeight() const;
    Ref<render::Camera> cam_;
};

}  // namespace ostrel
