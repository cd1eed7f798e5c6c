// The Double Play stage where a runner jumps over a row of trees that
// comes towards it: lasting to the end of the countdown wins, a tree hit
// loses. The runner moves by the stage's own rule (a jump, then the fall);
// trigger areas on the trees and at the far end report the contacts.
#pragma once
#include <vector>

#include "games/music/double_play/dpl_game.h"
#include "platform/engine/engine.h"

namespace ostrel::DoublePlay {

class DPLSDino : public Behaviour<DPLSDino, "DPLSDino"> {
public:
    static constexpr int kTrees = 10;
    static constexpr float kFirstTreeX = 480;
    static constexpr float kGroundHeight = 1.5f;  // the runner can jump at this height or below
    Ref<DPLGame> myManager;
    Ref<GameObject> dPosi;      // "_DPosi", the runner ("Dino")
    Ref<GameObject> treeGroup;  // "_TreeGroup"
    Ref<GameObject> tPrefab;    // "_TPrefab", one tree
    std::vector<Ref<GameObject>> trees;
    Vec2 runnerStart{50, 0};
    float movingSpeed = 20;    // the tree row, units per second
    float jumpForce = 600;     // the speed a jump gives the runner, units per second upwards
    float runGravity = 2600;   // units per second squared
    float nextX = kFirstTreeX;
    float runnerSpeed = 0;     // upwards
    bool isRunning = false;

    // Makes the trees from the template (once, when the scene is set up).
    void MakeTrees();
    void LetStart();
    void ClickJump();
    void HitATree();
    // A tree that reached the far end goes to the back of the row.
    void PlaceNextTree(GameObject& tree);
    void StopPlay();
    void update() override;
    float runnerHeight() const;

    template <class F>
    void fields(F& f) {
        f.field("isRunning", isRunning);
        f.field("nextX", nextX);
        f.computed("runnerHeight", [this] { return std::to_string(runnerHeight()); });
        f.refs(myManager, dPosi, treeGroup, tPrefab, trees);
    }
};

// A trigger area of the tree row: on a tree it stops the run when the
// object named "Dino" enters; at the far end it sends on each "Tree".
class DPLSDiTrigger : public Behaviour<DPLSDiTrigger, "DPLSDiTrigger"> {
public:
    Ref<DPLSDino> stage;
    bool imATree = true;
    void onTriggerEnter(GameObject& other) override;

    template <class F>
    void fields(F& f) {
        f.field("imATree", imATree);
        f.refs(stage);
    }
};

}  // namespace ostrel::DoublePlay
