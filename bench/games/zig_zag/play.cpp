// Zig Zag played by a script: it presses the start button, launches, and
// turns whenever the next block up the path lies the other way.
#include "../tap_player.h"
#include "games/arcade/zig_zag/zz_control.h"
#include "games/arcade/zig_zag/zz_scene.h"
#include "games/arcade/zig_zag/zz_spawn.h"

namespace ostrel::bench {
namespace {

// Steers by comparing the character's position with the block pointers gathered once at
// construction. TapPlayer asks wantsTap() first, and turns its answer into a press and a release.
class ZigZagPlayer : public TapPlayer {
public:
    ZigZagPlayer() {
        World& w = World::get();
        control_ = w.findIncludingInactive("ZZControl")->get<ZZControl>();
        character_ = w.findIncludingInactive("_Character");
        for (auto& b : w.findIncludingInactive("_Spawner")->get<ZZSpawn>()->allBlocks) blocks_.push_back(b.get());
    }
    bool playing() const override { return control_->session.playing(); }

protected:
    bool wantsTap(Vec2&) override {
        if (control_->session.ready()) return true;
        if (!control_->session.playing()) return false;
        Vec3 c = character_->worldPosition();
        GameObject* next = nullptr;
        // Finds the lowest block more than 0.3 above the character. With the character at y 0 and
        // blocks at 0.2, 0.7 and 1.4, it takes 0.7; if that block lies at dx -0.7 while moving
        // right, the player taps.
        for (GameObject* b : blocks_)
            if (b->worldPosition().y > c.y + 0.3f && (!next || b->worldPosition().y < next->worldPosition().y)) next = b;
        if (!next) return false;
        float dx = next->worldPosition().x - c.x;
        return control_->movingRight ? dx < -0.3f : dx > 0.3f;
    }
    // Runs whenever there is neither a tap nor a replay button, so also between turns during play.
    void idle() override { control_->onFighting(); }

    const char* replayName() const override { return "clickRetry()"; }
    int score() const override { return control_->session.score; }

private:
    ZZControl* control_;
    GameObject* character_;
    std::vector<GameObject*> blocks_;
};

const bool registered = registerGameBench({
    "Zig Zag", "GM0", 0, buildZigZagScene,
    [] { return std::make_unique<ZigZagPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
