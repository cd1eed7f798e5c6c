// Chibi Driver played by a script: a finger stays down and moves over the
// exit of each turn once the car is well inside it, until a height of 60,
// where it stops steering and the next turn ends the game; then the replay.
#include "../game_bench.h"
#include "games/arcade/chibi_driver/fg_control.h"
#include "games/arcade/chibi_driver/fg_line.h"
#include "games/arcade/chibi_driver/fg_scene.h"
#include "games/arcade/chibi_driver/fg_spawn.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"

namespace ostrel::bench {
namespace {

class ChibiDriverPlayer : public GamePlayer {
public:
    ChibiDriverPlayer() {
        World& w = World::get();
        control_ = w.findIncludingInactive("FG_Control")->get<FG_Control>();
        cha_ = w.findIncludingInactive("Cha");
        for (auto& p : w.findIncludingInactive("_Spawn")->get<FG_Spawn>()->track.lines)
            pieces_.push_back(p->get<FG_Line>());
    }
    bool playing() const override { return control_->session.playing(); }
    void act() override {
        if (control_->session.ready()) {
            // A moment to look, as a player would, before the first tap.
            if (!down_ && ++readyFrames_ > kLookFrames) press({360, 640});
            return;
        }
        readyFrames_ = 0;
        if (control_->session.playing()) {
            Vec3 c = cha_->worldPosition();
            steerFor(c);
            render::Camera* cam = render::Camera::main();
            Vec2 at = cam->worldToCanvas({targetX_, c.y, 0});
            down_ ? input::inject::pointerMove(0, at) : press(at);
            best_ = std::max(best_, control_->session.score);
            return;
        }
        if (down_) {
            input::inject::pointerUp(0);
            down_ = false;
        } else if (GameObject* replay = World::get().find("clickRetry()")) {
            replay->get<ui::Button>()->click();
            ++games_;
            targetX_ = 0;
        }
    }
    std::string summary() const override {
        return std::to_string(games_) + " games, best " + std::to_string(best_);
    }

private:
    void press(Vec2 at) {
        input::inject::pointerDown(0, at);
        down_ = true;
    }
    // Into a turn's exit once clear of its bottom edge.
    void steerFor(Vec3 c) {
        if (c.y > kGiveUpAt) return;
        for (FG_Line* p : pieces_) {
            Vec2 m = p->centre(), s = p->size();
            bool turn = s.y == 2 && s.x >= 2 && m.y > 7;
            if (!turn || c.y < m.y - s.y / 2 + 0.34f || c.y > m.y + s.y / 2) continue;
            targetX_ = p->iTurnRight ? m.x + s.x / 2 - 0.5f : m.x - s.x / 2 + 0.5f;
        }
    }
    static constexpr float kGiveUpAt = 60;
    static constexpr int kLookFrames = 30;
    int readyFrames_ = 0;
    FG_Control* control_;
    GameObject* cha_;
    std::vector<FG_Line*> pieces_;
    float targetX_ = 0;
    bool down_ = false;
    int games_ = 1, best_ = 0;
};

const bool registered = registerGameBench({
    "Chibi Driver", "GM9", 9, buildChibiDriverScene,
    [] { return std::make_unique<ChibiDriverPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
