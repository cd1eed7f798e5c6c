// Keep Falling: a ball with a member's picture falls under the world's
// gravity onto a zig-zag of pads going down. Holding a finger on the left
// half of the screen tilts every pad counter-clockwise, on the right half
// clockwise (tilting the phone does the same, and on a computer the arrow
// keys stand in for it), so that the ball rolls off one pad onto the next.
// Every pad the ball reaches for the first time scores a point; the ball
// leaving the sides of the play area ends the game.
//
// DownControl is the scene controller (object "DownControl"), on the arcade
// session (games/arcade/frame/README.md). The scene keeps the gravity the
// home screen set, (0, -9.81). Twenty pooled pads make the endless chain:
// a pad that scrolls out above the view goes to the bottom of it.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/arcade/frame/session.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"

namespace ostrel {

enum class DownState : int32_t { Loading = 0, ReadyToPlay = 1, Playing = 2, Over = 3 };
const char* nameOf(DownState s);

class DownBlockTrigger;

class DownControl : public Behaviour<DownControl, "DownControl"> {
public:
    // State and score ("currentState", "theScore") and the panels _Loading,
    // _Pregame, _PlayLayout and _Over (scene-set).
    arcade::Session<DownState> session{{DownState::Loading, DownState::ReadyToPlay, DownState::Playing, DownState::Over}};
    Ref<GameObject> playUI;                      // the score and the quit button, on the play field (scene-set)
    Ref<ui::Text> scoreTxt;                      // follows the score once it has one (scene-set)
    Ref<GameObject> theCharacter;                // the ball "Character", a dynamic body (scene-set)
    Ref<render::SpriteRenderer> face;            // the ball's picture (scene-set)
    Ref<GameObject> theCam;                      // the main camera's object, taken at scene start
    Ref<GameObject> containerOfPool;             // parent of the pads (scene-set)
    Ref<GameObject> prfBlock;                    // pad template (scene-set)
    Ref<GameObject> smokeFX;                     // effect prototype played when a pad is reached (scene-set)
    std::vector<Ref<GameObject>> blockPool;      // the pads, made on the first set-up
    std::vector<std::shared_ptr<render::Sprite>> mbimg;  // member pictures (scene-set, non-empty)
    bool fingerHolding = false;
    float rtAngleOnHold = 4;                     // degrees per frame while holding
    float distanceOfBL = 1.2f;                   // between consecutive pads
    std::vector<Color> clForPads;                // pad colours, used in turn (scene-set, non-empty)
    std::array<float, 3> xChoicesForBlock{-1.6f, 0, 1.6f};
    int32_t amountOfPool = 20;
    int32_t clCount = 0;                         // the next pad colour; carries over between games
    float theAngle = 0;                          // the common tilt of every pad, degrees
    float nextXForBlock = 0, nextYForBlock = 1;  // where the next pad goes, in the container
    std::array<Ref<audio::AudioSource>, 2> soundFX;  // [0] a pad reached, [1] the fall (scene-set)

    void start() override;
    void update() override;

    Task RunThePreload();
    void CallPreload();
    void PosiThisBlock(GameObject* theBL);
    void ABlockToReuse(GameObject* thatBlock) { PosiThisBlock(thatBlock); }
    void AllBlockRotateToAngle();
    void OneMoreBlockMeet();
    void TheBallDie();
    void makeGameOver();
    void CallContainersToHided();
    void ClickQuit();

    template <class F>
    void fields(F& f) {
        session.fields(f);  // the score: pads reached, -1 until the first landing
        f.field("_FingerHolding", fingerHolding);
        f.field("_RTAngleOnHold", rtAngleOnHold);
        f.field("_TheAngle", theAngle);
        f.field("_NextXForBlock", nextXForBlock);
        f.field("_NextYForBlock", nextYForBlock);
        f.field("clCount", clCount);
        f.computed("viewY", [this] { return viewHeight(); });
        f.refs(playUI, scoreTxt, theCharacter, face, theCam, containerOfPool, prfBlock, smokeFX, blockPool, soundFX);
    }

private:
    float steering() const;
    std::string viewHeight() const;
    Ref<physics::Rigidbody2D> ballBody_;
    SequenceId preload_ = 0;
};

}  // namespace ostrel
