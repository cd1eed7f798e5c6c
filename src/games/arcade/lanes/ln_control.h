// Lanes: two runners climb a four-lane road at one steady speed, the left
// runner on the two left lanes and the right runner on the two right ones.
// A tap on the left half of the screen moves the left runner to its other
// lane, a tap on the right half the right runner. Touching an obstacle ends
// the game; the score is the left runner's height, floored.
//
// LNControl is the scene controller (object "LNControl"), on the arcade
// session (games/arcade/frame/README.md), with a _Loading panel while the
// road and the obstacles are laid out.
#pragma once
#include <string>

#include "games/arcade/frame/session.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"

namespace ostrel {

using LaneState = arcade::PreparingState;

class LNCha;
class LN_Spawn;

class LNControl : public Behaviour<LNControl, "LNControl"> {
public:
    // State and score ("currentState", "theScore") and the panels _Pregame,
    // _Playlayout, _YouWin and _Loading (scene-set).
    arcade::Session<LaneState> session;
    Ref<GameObject> crt0, crt1;       // the left and the right runner, each with LNCha and a Trail (scene-set)
    Ref<GameObject> roads;            // the two road strips' parent (scene-set)
    Ref<GameObject> theCam;           // the main camera's object, taken at scene start
    float theSpeed = 5;               // the climb, units per second
    Ref<LN_Spawn> spawner;            // scene-set
    Ref<audio::AudioSource> sound;    // played on every lane change (scene-set)

    void start() override;
    void update() override;

    void readyToPlay();
    void moveUpSpeed(GameObject* otm);
    void onHit();
    void makeGameOver();
    void clickRetry();

    template <class F>
    void fields(F& f) {
        session.fields(f);  // the score: the left runner's height, floored
        f.field("theSpeed", theSpeed);
        f.computed("viewY", [this] { return viewHeight(); });
        f.refs(crt0, crt1, roads, theCam, spawner, sound);
    }

private:
    int leftHeight() const;
    std::string viewHeight() const;
    void setTrails(bool on);
    LNCha* cha0_ = nullptr;
    LNCha* cha1_ = nullptr;
};

}  // namespace ostrel
