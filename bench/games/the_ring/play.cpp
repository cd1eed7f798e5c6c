// The Ring played by a script: it kicks whenever the ring, a moment from
// now, would sink below the wire's height just ahead of it.
#include "../tap_player.h"
#include "games/arcade/the_ring/ring_control.h"
#include "games/arcade/the_ring/ring_line.h"
#include "games/arcade/the_ring/ring_scene.h"
#include "games/arcade/the_ring/ring_spawn.h"
#include "platform/physics/physics.h"

namespace ostrel::bench {
namespace {

class TheRingPlayer : public TapPlayer {
public:
    TheRingPlayer() {
        World& w = World::get();
        control_ = w.findIncludingInactive("RingControl")->get<RingControl>();
        ring_ = w.findIncludingInactive("_TheRing");
        body_ = ring_->get<physics::Rigidbody2D>();
        for (auto& s : w.findIncludingInactive("_Spawn")->get<RingSpawn>()->track.lines)
            segments_.push_back(s->get<RingLine>());
    }
    bool playing() const override { return control_->session.playing(); }

protected:
    bool wantsTap(Vec2&) override {
        // A moment to look, as a player would, before the first tap.
        if (control_->session.ready()) return ++readyFrames_ > kLookFrames;
        readyFrames_ = 0;
        if (!control_->session.playing()) return false;
        constexpr float kLook = 0.1f;  // seconds ahead
        Vec3 p = ring_->worldPosition();
        float g = -physics::gravity().y * body_->gravityScale();
        float vy = body_->velocity().y;
        float kick = control_->jumpForce * Time::fixedDeltaTime() / body_->mass();
        float ahead = wireHeight(p.x + control_->theSpeed * kLook);
        float soon = p.y + vy * kLook - 0.5f * g * kLook * kLook;
        // Low enough soon, and the kick's peak still clear of the top.
        return soon < ahead - 0.2f && p.y + kick * kick / (2 * g) < ahead + 0.55f;
    }
    const char* replayName() const override { return "clickRetry()"; }
    int score() const override { return control_->session.score; }

private:
    float wireHeight(float x) const {
        for (RingLine* s : segments_) {
            Vec3 a = s->gameObject().worldPosition(), b = s->myChain->worldPosition();
            if (a.x <= x && x <= b.x && b.x > a.x) return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        }
        return 0;
    }
    static constexpr int kLookFrames = 30;
    int readyFrames_ = 0;
    RingControl* control_;
    GameObject* ring_;
    physics::Rigidbody2D* body_;
    std::vector<RingLine*> segments_;
};

const bool registered = registerGameBench({
    "The Ring", "GM8", 8, buildTheRingScene,
    [] { return std::make_unique<TheRingPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
