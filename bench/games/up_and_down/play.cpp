// Up and Down played by a script: it turns the character round when a
// monster is about to cross the row just ahead, and replays from the end
// panel whenever a game ends.
#include <cmath>

#include "../tap_player.h"
#include "games/arcade/up_and_down/ud_control.h"
#include "games/arcade/up_and_down/ud_enm.h"
#include "games/arcade/up_and_down/ud_scene.h"
#include "games/arcade/up_and_down/ud_spawn.h"

namespace ostrel::bench {
namespace {

class UpAndDownPlayer : public TapPlayer {
public:
    UpAndDownPlayer() {
        World& w = World::get();
        control_ = w.findIncludingInactive("UDControl")->get<UDControl>();
        character_ = control_->character.get();
        for (auto& m : w.findIncludingInactive("_Spawnner")->get<UDSpawn>()->mtPool) monsters_.push_back(m.get());
    }
    bool playing() const override { return control_->session.playing(); }

protected:
    bool wantsTap(Vec2&) override {
        if (control_->session.ready()) return true;
        if (!control_->session.playing() || cooldown_-- > 0) return false;
        float y = character_->worldPosition().y;
        float ahead = control_->goingUp ? 1 : -1;
        for (GameObject* m : monsters_) {
            if (!m->activeSelf()) continue;
            Vec3 p = m->worldPosition();
            float dy = (p.y - y) * ahead;
            if (dy > 0 && dy < 0.9f && std::abs(p.x) < 1.3f) {
                cooldown_ = 12;
                return true;
            }
        }
        return false;
    }
    const char* replayName() const override { return "clickReplay()"; }
    int score() const override { return control_->session.score; }

private:
    UDControl* control_;
    GameObject* character_;
    std::vector<GameObject*> monsters_;
    int cooldown_ = 0;
};

const bool registered = registerGameBench({
    "Up and Down", "GM15", 15, buildUpAndDownScene,
    [] { return std::make_unique<UpAndDownPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
