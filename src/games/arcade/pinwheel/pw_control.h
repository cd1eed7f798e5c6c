// Pinwheel: a wheel with four coloured catchers climbs at constant speed
// into a column of coloured blocks. The player turns it by dragging a
// finger sideways so that each block meets the catcher of its own colour;
// a match scores and sends the block to the top of the column, a mismatch
// ends the game.
//
// PWControl is the scene controller (object "PWControl"), on the arcade
// session (games/arcade/frame/README.md) with the panels _Loading,
// _Pregame, _Playlayout and _Over.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/arcade/frame/session.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"

namespace ostrel {

enum class PWState : int32_t { Prepare = 0, Idle = 1, Playing = 2, Over = 3 };
const char* nameOf(PWState s);

class PWSpawn;

class PWControl : public Behaviour<PWControl, "PWControl"> {
public:
    arcade::Session<PWState> session;  // "currentState", "theScore" (catches) and the panels
    Ref<GameObject> wheel;             // "_WHEEL" (scene-set)
    Ref<GameObject> cam;               // the main camera's object, taken at scene start
    Ref<PWSpawn> spawnner;             // "_Spawnner" (scene-set)
    Ref<GameObject> fxCatch, fxExplode;  // the catchers' effects, declared at start (scene-set)
    float lastPoint = 0;               // finger x at the previous frame, canvas units
    float fallSpeed = 0;               // climb of the wheel and the view, units per second
    bool dragging = false;
    // Degrees of wheel turn per canvas unit of finger travel: a quarter turn
    // for an eighth of the screen's width.
    float xToAng = 1;
    std::array<Ref<audio::AudioSource>, 2> soundFX;  // [0] a catch, [1] a mismatch (scene-set)

    void start() override;
    void update() override;

    void readyToPlay(bool first, float theSpeed);
    void aBlockCatch();
    void failCatch();
    void makeGameOver();
    void clickRetry();

    template <class F>
    void fields(F& f) {
        session.fields(f);
        f.field("fallSpeed", fallSpeed);
        f.field("dragging", dragging);
        f.field("xToAng", xToAng);
        f.computed("wheelAngle", [this] { return wheelText(true); });
        f.computed("wheelY", [this] { return wheelText(false); });
        f.refs(wheel, cam, spawnner, fxCatch, fxExplode, soundFX);
    }

private:
    std::string wheelText(bool angle) const;
    void play(size_t sound);
};

}  // namespace ostrel
