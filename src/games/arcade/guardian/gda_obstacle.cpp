#include "games/arcade/guardian/gda_obstacle.h"

#include "games/arcade/guardian/gda_control.h"
#include "games/arcade/guardian/gda_group.h"

namespace ostrel {

// Struck by the shield or a sibling while riding: it drops out of the group.
// Anything of it reaching the balloon ends the game; obstacles of other
// groups pass by.
void GDAObstacle::onCollisionEnter(GameObject& other) {
    auto* b = body.get();
    if ((other.name() == GDAControl::kShieldName || other.name() == gameObject().name()) && b &&
        b->gravityScale() <= 0) {
        b->setGravityScale(1);
        LeaveTheParent();
        return;
    }
    if (other.name() == GDAControl::kBalloonName)
        if (GDAGroup* g = grManager.get())
            if (GDAControl* c = g->gPlayControl.get()) c->CharacterHit();
}

void GDAObstacle::ExitOfAWall() {
    if (!imIn) {
        imIn = true;
        return;
    }
    imIn = false;
    if (GDAGroup* g = grManager.get()) g->ChildReportDone();
    gameObject().setActive(false);
}

// Free of the group it no longer scrolls; as a dynamic body it falls.
void GDAObstacle::LeaveTheParent() {
    GDAGroup* g = grManager.get();
    GDAControl* c = g ? g->gPlayControl.get() : nullptr;
    if (c && c->parentLessCTN) gameObject().setParent(c->parentLessCTN.get(), true);
    if (auto* b = body.get()) b->setBodyType(physics::BodyType::Dynamic);
}

}  // namespace ostrel
