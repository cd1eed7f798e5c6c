/*
 * Moves a whole row of trees by shifting their parent, while the runner only goes up and down.
 * LetStart lays the row out, update moves row and runner, and the triggers call HitATree or
 * PlaceNextTree. The isRunning flag gates movement, jumps and hits.
 */
#include "games/music/double_play/dpl_dino_stage.h"

#include <algorithm>

#include "games/arcade/frame/object_pool.h"
#include "games/music/double_play/dpl_place.h"
#include "platform/engine/clock.h"

namespace ostrel::DoublePlay {

void DPLSDino::MakeTrees() {
    if (!trees.empty() || !tPrefab || !treeGroup) return;
    trees = arcade::clonePool(tPrefab.get(), treeGroup.get(), kTrees, [](int) { return std::string("Tree"); });
    for (auto& tree : trees)
        if (auto* t = tree->get<DPLSDiTrigger>()) t->stage = this;
}

void DPLSDino::LetStart() {
    isRunning = false;
    placeAt(dPosi.get(), runnerStart);
    runnerSpeed = 0;
    placeAt(treeGroup.get(), {0, 0});
    nextX = kFirstTreeX;
    for (auto& t : trees) PlaceNextTree(*t);
    isRunning = true;
}

void DPLSDino::PlaceNextTree(GameObject& tree) {
    // Places are local to the moving group, so nextX only grows: the first tree stands at 480, the
    // second between 730 and 880.
    placeAt(&tree, {nextX, 0});
    nextX += Random::range(250.f, 400.f);
}

float DPLSDino::runnerHeight() const { return dPosi ? placeOf(dPosi.get()).y : 0; }

void DPLSDino::ClickJump() {
    // A jump sets the speed and does not add to it. At 600 up and 2600 down it peaks near 69 units
    // and lasts about 0.46 s.
    if (!isRunning || runnerHeight() > kGroundHeight) return;
    runnerSpeed = jumpForce;
}

void DPLSDino::HitATree() {
    if (!isRunning) return;
    isRunning = false;
    if (myManager) myManager->WhenFail();
}

void DPLSDino::StopPlay() { isRunning = false; }

void DPLSDino::update() {
    if (!isRunning) return;
    float dt = Time::deltaTime();
    if (treeGroup) {
        Vec2 g = placeOf(treeGroup.get());
        placeAt(treeGroup.get(), {g.x - movingSpeed * dt, g.y});
    }
    if (dPosi) {
        Vec2 p = placeOf(dPosi.get());
        // The speed test lets a jump leave the ground, where the height is still 0.
        if (p.y > 0 || runnerSpeed > 0) {
            runnerSpeed -= runGravity * dt;
            float y = p.y + runnerSpeed * dt;
            if (y <= 0) {
                y = 0;
                runnerSpeed = 0;
            }
            placeAt(dPosi.get(), {p.x, y});
        }
    }
}

void DPLSDiTrigger::onTriggerEnter(GameObject& other) {
    DPLSDino* s = stage.get();
    if (!s) return;
    if (imATree && other.name() == "Dino")
        s->HitATree();
    else if (!imATree && other.name() == "Tree")
        s->PlaceNextTree(other);
}

}  // namespace ostrel::DoublePlay
