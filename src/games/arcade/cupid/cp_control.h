// Cupid: a bow at the bottom of the view shoots one arrow straight up per
// tap at a target with a member picture running a looping path above. Every
// hit scores one and brings a smaller, higher, faster target; the first
// arrow that misses (leaves the top of the view) ends the game.
//
// CupidControl is the scene controller (object "CupidControl"). It follows
// the arcade frame (games/arcade/frame/README.md) with the instructions
// `_Instruct`, the end panel `_Over` and no play field panel of its own.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "games/arcade/frame/session.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip.h"
#include "platform/engine/engine.h"

namespace ostrel {

class CupidSpawn;

enum class CPState : int32_t { Preparing = 0, Flying = 1, Over = 2 };
const char* nameOf(CPState s);

class CupidControl : public Behaviour<CupidControl, "CupidControl"> {
public:
    // State and the panels: session.pregame is _Instruct, session.endPanel
    // is _Over (scene-set). The score is the spawn's hit count.
    arcade::Session<CPState> session{{CPState::Preparing, CPState::Preparing, CPState::Flying, CPState::Over}};
    Ref<CupidSpawn> cSpawn;         // (scene-set)
    Ref<GameObject> theBow, bShotA, bShotB, theArrow;  // "_TheBow", "_BShotA", "_BShotB", "_TheArrow" (scene-set)
    Ref<GameObject> hitFX;          // effect template played at a hit (scene-set)
    std::vector<std::shared_ptr<audio::Clip>> soundFX;  // [0] the shot, [1] the hit (scene-set)
    Ref<audio::AudioSource> speaker;  // plays soundFX (scene-set)
    static constexpr float flySpeed = 15;

    void start() override;
    void update() override;

    void CallSetUp();
    void ArrowToPreaparing();
    // A hit of the flying arrow: counts once, then the next target.
    void HitATarget();
    // The flying arrow left the top of the view without a hit.
    void MissShot();
    void makeGameOver();
    void ClickReplay();

    // Hits and misses count only while the arrow flies (not during the
    // pause after a hit, nor on the bow).
    bool arrowInFlight() const { return session.playing() && !hitPending_; }

    template <class F>
    void fields(F& f) {
        session.fields(f, "currentState", nullptr);
        f.computed("theScore", [this] { return std::to_string(score()); });
        f.refs(cSpawn, theBow, bShotA, bShotB, theArrow, hitFX, speaker);
    }

private:
    Task CRTHit();
    int score() const;
    void play(size_t sound);
    bool hitPending_ = false;
};

}  // namespace ostrel
