// Lanes played by a script: a runner with a barrier close ahead in its lane
// is moved to its other lane by a tap on its half of the screen.
#include <cmath>
#include <vector>

#include "../tap_player.h"
#include "games/arcade/lanes/ln_cha.h"
#include "games/arcade/lanes/ln_control.h"
#include "games/arcade/lanes/ln_scene.h"
#include "games/arcade/lanes/ln_spawn.h"

namespace ostrel::bench {
namespace {

constexpr float kLookAhead = 1.7f;  // world units: a lane change takes about 0.6 of climb

class LanesPlayer : public TapPlayer {
public:
    LanesPlayer() {
        World& w = World::get();
        control_ = w.findIncludingInactive("LNControl")->get<LNControl>();
        for (const char* name : {"_CRT0", "_CRT1"}) runners_.push_back(w.findIncludingInactive(name)->get<LNCha>());
        for (auto& o : w.findIncludingInactive("spawner")->get<LN_Spawn>()->oPool) obstacles_.push_back(o.get());
    }
    bool playing() const override { return control_->session.playing(); }

protected:
    bool wantsTap(Vec2& at) override {
        if (control_->session.ready()) {
            at = {360, 640};
            return true;
        }
        if (!control_->session.playing()) return false;
        for (int i = 0; i < 2; ++i)
            if (!runners_[size_t(i)]->changingLane && blocked(*runners_[size_t(i)])) {
                at = {i == 0 ? 180.f : 540.f, 900};
                return true;
            }
        return false;
    }
    const char* replayName() const override { return "clickRetry()"; }
    int score() const override { return control_->session.score; }

private:
    bool blocked(const LNCha& runner) const {
        Vec3 p = runner.gameObject().worldPosition();
        for (GameObject* o : obstacles_) {
            if (!o->activeSelf()) continue;
            Vec3 q = o->worldPosition();
            if (std::abs(q.x - p.x) < 0.7f && q.y > p.y - 0.6f && q.y < p.y + kLookAhead) return true;
        }
        return false;
    }
    LNControl* control_;
    std::vector<LNCha*> runners_;
    std::vector<GameObject*> obstacles_;
};

const bool registered = registerGameBench({
    "Lanes", "GM7", 7, buildLanesScene,
    [] { return std::make_unique<LanesPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
