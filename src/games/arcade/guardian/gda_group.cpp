/*
 * Keeps one reusable group of obstacles and decides when it has left play. InitHeight must run
 * first, since it fills the four parallel lists that the other methods walk by index. LetPrepare
 * then opens a spawn, CallActionAtStart wakes the bodies, and retire ends it. retired_ guards that
 * cycle: obstacle reports and the height check in update can both lead to retire, and the flag
 * lets just one of them ask the controller for a replacement.
 */
#include "games/arcade/guardian/gda_group.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/arcade/guardian/gda_control.h"
#include "games/arcade/guardian/gda_obstacle.h"
#include "games/arcade/guardian/gda_plus.h"
#include "platform/physics/shapes.h"

namespace ostrel {

namespace {
// A flat group (every obstacle at one height) still needs a box the walls
// can see, and a spacing of its own.
constexpr int kMinHeight = 1;
}  // namespace

int GDAGroup::InitHeight(int myGroupID) {
    const std::string childName = std::string(GDAControl::kObstacleName) + "_Group_" + std::to_string(myGroupID);
    float highest = 0, lowest = 0;
    myChildren.clear();
    cPosition.clear();
    obstacles_.clear();
    bodies_.clear();
    for (const auto& child : gameObject().children()) {
        GameObject* ch = child.get();
        // Siblings recognise each other by this shared name in GDAObstacle::onCollisionEnter, so
        // it has to differ between groups.
        ch->setName(childName);
        myChildren.push_back(ch);
        Vec3 p = ch->transform().localPosition;
        cPosition.push_back(p);
        highest = std::max(highest, p.y);
        lowest = std::min(lowest, p.y);
        auto* ob = ch->get<GDAObstacle>();
        auto* body = ch->get<physics::Rigidbody2D>();
        if (body) {
            Vec3 s = ch->transform().localScale;
            body->setGravityScale(0);
            body->setMass(20 * std::max(s.x, s.y));
            body->setContinuous(true);
            body->setLinearDrag(0.2f);
            body->setAngularDrag(0.2f);
        }
        if (ob) ob->grManager = this;
        // A missing component is stored as null, so index i means the same child in all the lists.
        obstacles_.push_back(ob);
        bodies_.push_back(body);
    }
    // Starting both extremes at 0 keeps the root's own height in the span. Obstacles at 2 and -1.5
    // give 3.5, so the box is 3 high and the returned spacing is floor(4.5) = 4.
    myHeight = std::max(kMinHeight, int(std::floor(std::abs(highest) + std::abs(lowest))));
    if (auto* box = gameObject().get<physics::BoxCollider2D>()) box->setSize({1, float(myHeight)});
    myHeight = int(std::floor(myHeight * 1.5f));
    return myHeight;
}

void GDAGroup::LetPrepare() {
    // Steps still waiting from the last spawn would otherwise act on obstacles just put back.
    if (GDAPlus* p = plus.get()) p->stop();
    for (size_t i = 0; i < myChildren.size(); ++i) {
        GameObject* ch = myChildren[i].get();
        if (!ch) continue;
        ch->setActive(false);
        if (auto* b = bodies_[i].get()) {
            b->setBodyType(physics::BodyType::Kinematic);
            // Zero gravity also marks an obstacle as riding: onCollisionEnter frees it only while
            // the scale is not above 0.
            b->setGravityScale(0);
            b->setVelocity({0, 0});
            b->setAngularVelocity(0);
        }
        if (ch->parent() != &gameObject()) ch->setParent(&gameObject(), false);
        ch->transform().localPosition = cPosition[i];
        ch->transform().localRotation = 0;
        if (auto* ob = obstacles_[i].get()) ob->imIn = false;
        ch->setActive(true);
    }
    reportedCount = 0;
    retired_ = false;
}

void GDAGroup::CallActionAtStart() {
    if (retired_) return;
    for (auto& b : bodies_)
        if (b) b->setBodyType(physics::BodyType::Dynamic);
    if (GDAPlus* p = plus.get()) p->runActions();
}

void GDAGroup::ChildReportDone() {
    if (retired_) return;
    reportedCount += 1;
    if (reportedCount >= int32_t(myChildren.size())) retire();
}

void GDAGroup::CallAllToStop() {
    if (GDAPlus* p = plus.get()) p->stop();
    for (auto& c : myChildren) {
        GameObject* ch = c.get();
        if (!ch) continue;
        if (ch->parent() != &gameObject()) ch->setParent(&gameObject(), true);
        ch->setActive(false);
    }
}

void GDAGroup::retire() {
    if (retired_) return;
    // Raised before the calls below, so a report arriving while they run cannot ask for a second
    // group.
    retired_ = true;
    gameObject().setActive(false);
    if (GDAControl* c = gPlayControl.get()) c->LetSpawnAGroup();
}

void GDAGroup::clearAway() {
    retired_ = true;
    if (GDAPlus* p = plus.get()) p->stop();
    gameObject().setActive(false);
}

// Far below the view: gone, whatever the walls saw.
void GDAGroup::update() {
    if (retired_) return;
    GDAControl* c = gPlayControl.get();
    if (!c || !c->wePlaying()) return;
    if (gameObject().worldPosition().y + 3.f * float(myHeight) < c->viewBottom()) retire();
}

}  // namespace ostrel
