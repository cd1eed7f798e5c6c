// Jump Tap played by a script: it jumps toward the next gate's gap whenever
// the chibi falls below the height it keeps under that gate.
#include "../tap_player.h"
#include "games/arcade/jump_tap/jt_control.h"
#include "games/arcade/jump_tap/jt_scene.h"
#include "games/arcade/jump_tap/jt_spawn.h"
#include "platform/physics/rigidbody.h"

namespace ostrel::bench {
namespace {

class JumpTapPlayer : public TapPlayer {
public:
    JumpTapPlayer() {
        World& w = World::get();
        control_ = w.findIncludingInactive("JTControl")->get<JTControl>();
        chibi_ = w.findIncludingInactive("_TheChibi");
        body_ = chibi_->get<physics::Rigidbody2D>();
        for (auto& g : w.findIncludingInactive("_Spawnner")->get<JTSpawn>()->chain.pool) gates_.push_back(g.get());
    }
    bool playing() const override { return control_->session.playing(); }

protected:
    bool wantsTap(Vec2& at) override {
        if (control_->session.ready()) return true;
        // No tap while the chibi still rises, so a new jump waits until the last one has spent its
        // upward speed.
        if (!control_->session.playing() || body_->velocity().y > 0) return false;
        Vec3 c = chibi_->worldPosition();
        GameObject* next = nullptr;
        // Picks the lowest gate that is not yet more than 0.5 below the chibi. With the chibi at y
        // 5.4 a gate at 5 is still the target; at 5.6 the next one up takes over.
        for (GameObject* g : gates_)
            if (g->worldPosition().y > c.y - 0.5f && (!next || g->worldPosition().y < next->worldPosition().y)) next = g;
        if (!next) return false;
        // The tap's side of the screen steers the jump: right when the gate lies to the right,
        // otherwise left, also when both are level in x.
        at = {next->worldPosition().x > c.x ? 600.f : 120.f, 640};
        // For a gate at y 5 the tap comes once the chibi is below 3.8.
        return c.y < next->worldPosition().y - 1.2f;
    }
    const char* replayName() const override { return "clickRetry()"; }
    int score() const override { return control_->session.score; }

private:
    JTControl* control_;
    GameObject* chibi_;
    physics::Rigidbody2D* body_;
    std::vector<GameObject*> gates_;
};

const bool registered = registerGameBench({
    "Jump Tap", "GM13", 13, buildJumpTapScene,
    [] { return std::make_unique<JumpTapPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
