// Angle Jump played by a script: it taps through the normal input path when
// the planet under the ball faces the nearest safe planet above, and replays
// from the end-of-game panel whenever a game ends.
#include <cmath>
#include <utility>
#include <vector>

#include "../game_bench.h"
#include "games/arcade/angle_jump/ag_ball.h"
#include "games/arcade/angle_jump/ag_control.h"
#include "games/arcade/angle_jump/ag_planet.h"
#include "games/arcade/angle_jump/ag_scene.h"
#include "games/arcade/angle_jump/ag_spawnner.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace ostrel::bench {
namespace {

// Drives the game from outside through one act call at a time, using pointers looked up once in
// the constructor, so the scene must already be built and its objects must outlive the player. A
// tap spans two calls, with released_ carrying the pending release between them. The aim is worked
// out afresh from world positions and the ball's rotation whenever a jump is possible, and the
// registration at the end hands the scene builder and a player factory to the bench.
class AngleJumpPlayer : public GamePlayer {
public:
    AngleJumpPlayer() {
        World& w = World::get();
        control_ = w.findIncludingInactive("AG_Control")->get<AG_Control>();
        ballObj_ = w.findIncludingInactive("TheBall");
        ball_ = ballObj_->get<AG_Ball>();
        auto* spawn = w.findIncludingInactive("_Spawnner")->get<AG_Spawnner>();
        replay_ = w.findIncludingInactive("ClickReplay()");
        replayButton_ = replay_->get<ui::Button>();
        // The pool is made once and recycled, so its planets are resolved here.
        for (auto& r : spawn->allPlanet) planets_.push_back({r.get(), r->get<AG_Planet>()});
    }

    void act() override {
        // The finger goes up on the call after the press, so the two are never injected by the
        // same act, and nothing else is decided on that call.
        if (released_) {
            input::inject::pointerUp(0, {360, 200});
            released_ = false;
            return;
        }
        // In Ready the tap needs no aim; otherwise canJump is tested first, so the search over the
        // planets is skipped while the ball cannot jump.
        if (control_->session.state == AGState::Ready || (ball_->canJump && facesTarget())) {
            input::inject::pointerDown(0, {360, 200});
            released_ = true;
            ++taps_;
        } else if (replay_->activeInHierarchy()) {
            replayButton_->click();
            ++games_;
        }
        best_ = std::max(best_, control_->session.score);
    }
    bool playing() const override { return control_->session.state == AGState::Playing; }
    std::string summary() const override {
        return std::to_string(games_) + " games, " + std::to_string(taps_) + " taps, best " + std::to_string(best_);
    }

private:
    bool facesTarget() const {
        GameObject* on = ballObj_->parent();
        if (!on || !isPlanet(on)) return false;
        GameObject* target = nullptr;
        float by = ballObj_->worldPosition().y;
        for (auto& [p, planet] : planets_) {
            if (p == on || planet->deadZone) continue;
            float y = p->worldPosition().y;
            // Keeps the lowest candidate that is more than 0.5 above the ball, so planets level
            // with it or below are never chosen.
            if (y > by + 0.5f && (!target || y < target->worldPosition().y)) target = p;
        }
        if (!target) return false;
        Vec3 d = target->worldPosition() - ballObj_->worldPosition();
        // Angle to the target in degrees, less 90 because a rotation of 0 points up: a target
        // straight above gives 90 - 90 = 0, one up and to the right at 45 gives -45.
        float want = std::atan2(d.y, d.x) / kDegToRad - 90;
        // Folds whole turns away, leaving -180 to 180: a rotation of 359 against a wanted -1
        // differs by 360, which becomes 0 and counts as facing.
        float diff = std::remainder(ballObj_->worldRotation() - want, 360.f);
        return std::abs(diff) < 2.5f;
    }
    bool isPlanet(const GameObject* o) const {
        for (auto& entry : planets_)
            if (entry.first == o) return true;
        return false;
    }

    AG_Control* control_;
    GameObject* ballObj_;
    AG_Ball* ball_;
    GameObject* replay_;
    ui::Button* replayButton_;
    std::vector<std::pair<GameObject*, AG_Planet*>> planets_;
    bool released_ = false;
    // games_ starts at 1 because the first game begins with a tap, not with a replay click.
    int taps_ = 0, games_ = 1, best_ = 0;
};

const bool registered = registerGameBench({
    "Angle Jump", "GM17", 17, buildAngleJumpScene,
    [] { return std::make_unique<AngleJumpPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
