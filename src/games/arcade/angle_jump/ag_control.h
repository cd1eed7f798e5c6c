// Angle Jump: a ball hops upward from spinning planet to spinning planet.
// A tap launches it the way its planet faces; each landing scores one; a
// skull planet or a flight out of view ends the game.
//
// AG_Control is the scene controller (object "AG_Control"). It follows the
// arcade frame (games/arcade/frame/README.md).
#pragma once
#include <cstdint>

#include "games/arcade/frame/arcade_state.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"

namespace ostrel {

using AGState = arcade::ArcadeState;

class AG_Spawnner;

class AG_Control : public Behaviour<AG_Control, "AG_Control"> {
public:
    AGState currentState = AGState::Loading;
    Ref<GameObject> _Pregame, _YouWin, _PlayLayout, _Loading;  // panels (scene-set)
    Ref<GameObject> _TheBall;         // object "TheBall", carries AG_Ball (scene-set)
    Ref<GameObject> _DieFX, _MeetFX;  // effect prototypes (scene-set)
    Ref<AG_Spawnner> _Spawnner;       // the planet pool (scene-set)
    int32_t theScore = 0;             // landings in this game
    float camDistance = 2;            // world units the view centre stays above the ball
    Ref<audio::AudioSource> _Sound;   // played when the game ends (scene-set)

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;

    void HideContainers();
    void CompleteSetUp();
    void StickPlanet(Vec3 vForFX);
    void DeadNow();
    void OutScreen();
    Task makeGameOver();
    void ClickReplay();

    // Starts makeGameOver unless the game is already over.
    void beginGameOver();
    render::Camera* camera() const { return cam_.get(); }

    template <class F>
    void fields(F& f) {
        f.field("currentState", currentState);
        f.field("theScore", theScore);
        f.field("camDistance", camDistance);
        f.refs(_Pregame, _YouWin, _PlayLayout, _Loading, _TheBall, _DieFX, _MeetFX, _Spawnner, _Sound);
    }

private:
    void setUp();
    Ref<render::Camera> cam_;
    SequenceId overSequence_ = 0;
};

}  // namespace ostrel
