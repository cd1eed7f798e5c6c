/*
 * Runs a game in which the player drags a shield around a balloon while groups of enemies scroll
 * down. Set-up places the first groups and leaves the session Ready; ClickStartTheGame moves it to
 * Playing, the only state in which update acts. A hit leads through Hit to MakeGameEnd or, after a
 * reward video, back to Playing. The groups are children of enemyGroup, so scrolling moves that
 * one object and spawn heights are local to it.
 */
#include "games/arcade/guardian/gda_control.h"

#include <cmath>

#include "core/ads/ads_network.h"
#include "core/save/my_utils.h"
#include "core/save/randomize_global.h"
#include "games/arcade/frame/camera_shake.h"
#include "games/arcade/guardian/gda_group.h"
#include "games/arcade/guardian/gda_group_maker.h"
#include "platform/input/input.h"
#include "platform/l10n/l10n.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/utility/dialogs.h"

namespace ostrel {

namespace {
constexpr float kStartSpeed = 2.5f;
constexpr float kTopSpeed = 3;          // the speed steps up while below this
constexpr float kSpeedStep = 0.2f;
constexpr float kFirstSpawnAt = 6;      // local height of the first group's start
constexpr int kGroupsAhead = 5;         // laid out before play
constexpr float kShieldKeepOff = 0.6f;  // the shield stays this far from the balloon's centre
constexpr float kHitPause = 0.8f;       // seconds from a hit to the offer or the end
constexpr float kClearBelow = 6;        // a second chance clears groups whose top is below this
const Vec3 kBalloonAt{0, -2.8f, 0};
const Vec3 kShieldAt{0, -1, 0};
}  // namespace

const char* nameOf(GDAState s) {
    switch (s) {
        case GDAState::Loading: return "Loading";
        case GDAState::Ready: return "Ready";
        case GDAState::Playing: return "Playing";
        case GDAState::Hit: return "Hit";
        case GDAState::Over: return "Over";
    }
    return "?";
}

void GDAControl::awake() {
    onMessage(AdsNetwork::msgOnSuccesReward, [this](const MessageArg&) {
        // Acts only on a video this game is waiting for. Clearing the flag first means a repeated
        // message, or a skip after a reward, changes nothing.
        if (!awaitingReward_) return;
        awaitingReward_ = false;
        GiveHerOneMoreChance();
    });
    onMessage(AdsNetwork::msgOnSkipReward, [this](const MessageArg&) {
        if (!awaitingReward_) return;
        awaitingReward_ = false;
        MakeGameEnd();
    });
}

// Gravity follows the scroll speed, 2.5 giving -12.5, so call this after each change of
// eMoveSpeed.
void GDAControl::setGravity() const { physics::setGravity({0, -5 * eMoveSpeed}); }

float GDAControl::viewBottom() const {
    const render::Camera* cam = render::Camera::main();
    if (!cam) return -5;
    return cam->gameObject().worldPosition().y - cam->viewSize().y / 2;
}

// Scene start. The templates are read and checked first: a refused one is
// told in a dialog that leads home, and the game does not start.
void GDAControl::start() {
    theADS_ = AdsNetwork::find();
    if (shield) shieldBody_ = shield->get<physics::Rigidbody2D>();
    if (balloon) balloonBody_ = balloon->get<physics::Rigidbody2D>();
    // Done before the templates are checked, so a refused set leaves none of these panels open
    // behind the dialog.
    CTNToHide();
    guardian::TemplateSet set = guardian::loadGroupTemplates(eAmount);
    if (!set.error.empty()) {
        templateError_ = set.error;
        utility::Dialogs::alert(l10n::translate("GDA_BrokenTitle"), l10n::translate("GDA_BrokenText") + "\n" + set.error,
                                "OK", [](int) { MyUtils::toHome(); });
        return;
    }
    // Stays empty when the set is refused, which is how LetResetGameStat and ClickReplayGame know
    // to do nothing.
    templates_ = std::move(set.groups);
    eMoveSpeed = kStartSpeed;
    setGravity();
    // One slot per group, null until makeGroups fills it; rdOrder holds indexes into these slots.
    allEnemies.assign(eAmount, nullptr);
    rdOrder = RandomizeGlobal::CreatAnSimpleIntArray(eAmount);
    RandomizeGlobal::ShuffleInt(rdOrder);
    arcade::showPanel(session.pregame.get());
    LetResetGameStat();
}

// Every group is made on the first set-up, so nothing is made during play.
void GDAControl::makeGroups() {
    if (groupsMade_ > 0 || !enemyGroup) return;
    for (int n = 0; n < eAmount && n < int(templates_.size()); ++n) {
        GameObject* g = guardian::makeGroup(templates_[size_t(n)], n, groupTints, enemyGroup.get());
        auto* group = g->get<GDAGroup>();
        group->gPlayControl = this;
        group->InitHeight(n);
        allEnemies[size_t(n)] = group;
        ++groupsMade_;
    }
}

void GDAControl::CTNToHide() {
    session.hidePanels();
    arcade::hidePanels({playUI.get(), omcAlert.get()});
}

void GDAControl::LetResetGameStat() {
    if (templates_.empty()) return;
    makeGroups();
    session.score = 0;
    if (member && !mbImage.empty()) member->sprite = mbImage[size_t(Random::range(0, int(mbImage.size())))];
    if (GameObject* b = balloon.get()) {
        b->setWorldPosition(kBalloonAt);
        if (auto* body = balloonBody_.get()) body->setBodyType(physics::BodyType::Kinematic);
    }
    if (GameObject* s = shield.get()) {
        s->setWorldPosition(kShieldAt);
        if (auto* body = shieldBody_.get()) body->setVelocity({0, 0});
    }
    holdingMousr = false;
    awaitingReward_ = false;
    // Must come before eDestination is read below, or a replay would begin scrolled as far as the
    // last game got.
    if (GameObject* e = enemyGroup.get()) e->transform().localPosition = {0, 0, 0};
    eMoveSpeed = kStartSpeed;
    nextPosiForSpawn = kFirstSpawnAt;
    onMoreChance = true;
    setGravity();
    eDestination = enemyGroup ? enemyGroup->worldPosition() : Vec3{};
    for (int i = 0; i < kGroupsAhead; ++i) LetSpawnAGroup();
    session.completeSetUp();
    arcade::showPanel(playUI.get());
}

void GDAControl::LetSpawnAGroup() {
    if (allEnemies.empty() || rdOrder.empty()) return;
    if (spCount >= int32_t(allEnemies.size())) {
        spCount = 0;
        // Reached once per full pass through the groups. The test comes before the step, so the
        // speed runs 2.5, 2.7, 2.9, 3.1 and stays there, slightly above kTopSpeed.
        if (eMoveSpeed < kTopSpeed) {
            eMoveSpeed += kSpeedStep;
            setGravity();
        }
    }
    GDAGroup* g = allEnemies[size_t(rdOrder[size_t(spCount)])].get();
    spCount += 1;
    // The counter has already moved on, so an empty slot costs one call and cannot block the
    // order.
    if (!g) return;
    int h = g->myHeight;
    GameObject& o = g->gameObject();
    // The group sits half its height above its start, halved as an integer: height 7 starting at 6
    // is placed at 9, and the next start becomes 13 plus stepDistanceEnemy.
    o.transform().localPosition = {0, nextPosiForSpawn + float(h / 2), 0};
    nextPosiForSpawn += stepDistanceEnemy + float(h);
    o.setActive(true);
    g->LetPrepare();
    ++spawned_;
}

void GDAControl::ClickStartTheGame() {
    if (!session.ready()) return;
    session.startPlay();
}

// Dragging the shield and scrolling the field.
void GDAControl::update() {
    if (!session.playing()) return;
    const render::Camera* cam = render::Camera::main();
    GameObject* s = shield.get();
    if (cam && s) {
        Vec3 finger = cam->canvasToWorld(input::Input::pointerPosition());
        if (input::Input::pointerDown()) {
            holdingMousr = true;
            // A press anywhere takes hold of the shield, and the offset keeps it from jumping to
            // the finger. With the shield at (0, -1) and the finger at (1, -2) the offset is (-1,
            // 1), so a finger at (2, -2) aims for (1, -1).
            mOffset = s->worldPosition() - finger;
            mOffset.z = 0;
        }
        if (input::Input::pointerUp()) {
            holdingMousr = false;
            if (auto* body = shieldBody_.get()) body->setVelocity({0, 0});
        }
        if (holdingMousr && input::Input::pointerHeld()) {
            Vec3 target = finger + mOffset;
            Vec3 b = balloon ? balloon->worldPosition() : kBalloonAt;
            float dx = target.x - b.x, dy = target.y - b.y;
            // Compares squares to spare the root. A target 0.3 across and 0.4 up from the balloon
            // gives 0.25, below 0.36, so the move is skipped and the drag goes on.
            if (dx * dx + dy * dy >= kShieldKeepOff * kShieldKeepOff)
                if (auto* body = shieldBody_.get()) body->movePosition({target.x, target.y});
        }
    }
    eDestination.y -= eMoveSpeed * Time::deltaTime();
    if (GameObject* e = enemyGroup.get()) e->transform().localPosition = eDestination;
    // One point per whole unit scrolled: a destination of -3.7 scores 3.
    session.score = int32_t(std::floor(-eDestination.y));
}

void GDAControl::CharacterHit() {
    // A second hit in the same frame finds the state already Hit and starts no second sequence.
    if (!session.playing()) return;
    session.state = GDAState::Hit;
    holdingMousr = false;
    startSequence(whenHit());
}

Task GDAControl::whenHit() {
    if (hitSound) hitSound->play();
    if (render::Camera* cam = render::Camera::main()) arcade::shakePosition(&cam->gameObject(), 0.2f, 0.5f, 10);
    co_await wait(kHitPause);
    // The game may have ended during the pause, and then no offer may appear.
    if (session.state != GDAState::Hit) co_return;
    AdsNetwork* ads = theADS_.get();
    if (onMoreChance && ads && ads->CheckRewardVideo())
        arcade::showPanel(omcAlert.get());
    else
        MakeGameEnd();
}

// The offer taken. The video may have gone since the offer was made: then
// no reward can come, and the game ends instead of waiting for one.
void GDAControl::ClickOneMoreChange() {
    if (session.state != GDAState::Hit) return;
    arcade::hidePanels({omcAlert.get()});
    AdsNetwork* ads = theADS_.get();
    if (!onMoreChance || !ads || !ads->CheckRewardVideo()) {
        MakeGameEnd();
        return;
    }
    // Set before the video is started, because both reward handlers ignore messages without it.
    awaitingReward_ = true;
    ads->getRewardOBJ = &gameObject();
    ads->PlayRewardVideo();
}

void GDAControl::GiveHerOneMoreChance() {
    if (session.state != GDAState::Hit) return;
    // One chance per game: the next hit goes straight to the end, until set-up allows the offer
    // again.
    onMoreChance = false;
    for (auto& r : allEnemies) {
        GDAGroup* g = r.get();
        if (!g || g->retired() || !g->gameObject().activeSelf()) continue;
        // A group of height 7 at y 2 has its top at 5 and is cleared; at y 4 its top is 7 and it
        // stays.
        if (g->gameObject().worldPosition().y + float(g->myHeight / 2) < kClearBelow) g->clearAway();
    }
    arcade::hidePanels({omcAlert.get()});
    // Only the state goes back, so scroll, speed and score continue from where the hit stopped
    // them.
    session.state = GDAState::Playing;
}

// Ends the game at once: the groups stop and hide, the panels give way to
// the end-of-game panel (shown once, whichever way the end came).
void GDAControl::MakeGameEnd() {
    if (session.over() || session.state == GDAState::Loading) return;
    awaitingReward_ = false;
    for (auto& r : allEnemies)
        if (GDAGroup* g = r.get()) {
            g->CallAllToStop();
            g->clearAway();
        }
    // These two are not among the session's panels, so hidingAll would leave them showing.
    arcade::hidePanels({playUI.get(), omcAlert.get()});
    session.end(*this, arcade::Ending(0).hidingAll());
}

void GDAControl::ClickReplayGame() {
    if (templates_.empty()) return;
    session.replay(*this);
    // Drops a whenHit still in its pause, whose state test would let it through if the new game
    // were also in Hit by then.
    stopAllSequences();
    CTNToHide();
    LetResetGameStat();
    // Set-up has just made the session Ready, which this call requires; a replay thus goes into
    // play without waiting on the instructions.
    ClickStartTheGame();
}

}  // namespace ostrel
