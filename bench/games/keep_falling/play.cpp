// Keep Falling played by a script: it holds a finger on the side that turns
// the pads toward the lean that rolls the ball to the next pad down, lets
// go once the lean is right, and replays from the end panel.
#include <cmath>
#include <vector>

#include "../game_bench.h"
#include "games/arcade/keep_falling/down_control.h"
#include "games/arcade/keep_falling/down_scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace ostrel::bench {
namespace {

constexpr float kLean = 24;  // degrees the pads lean to roll the ball along

class KeepFallingPlayer : public GamePlayer {
public:
    KeepFallingPlayer() {
        World& w = World::get();
        control_ = w.findIncludingInactive("DownControl")->get<DownControl>();
        ball_ = w.findIncludingInactive("Character");
        replay_ = w.findIncludingInactive("CallPreload()")->get<ui::Button>();
    }
    bool playing() const override { return control_->session.playing(); }

    void act() override {
        if (control_->session.ready()) {
            press(360);  // the first press starts play
            return;
        }
        if (!control_->session.playing()) {
            release();
            if (replay_->gameObject().activeInHierarchy()) {
                replay_->click();
                ++games_;
            }
            return;
        }
        best_ = std::max(best_, control_->session.score);
        float want = -kLean * float(targetSide());  // counter-clockwise rolls it left
        float a = control_->theAngle;
        if (a < want - 2)
            press(100);
        else if (a > want + 2)
            press(620);
        else
            release();
    }
    std::string summary() const override {
        return std::to_string(games_) + " games, " + std::to_string(presses_) + " presses, best " +
               std::to_string(best_);
    }

private:
    // -1 to roll left, 1 to roll right: toward the next pad below the ball.
    int targetSide() const {
        Vec3 b = ball_->worldPosition();
        const GameObject* below = nullptr;
        for (auto& p : control_->blockPool) {
            Vec3 q = p->worldPosition();
            if (q.y > b.y - 0.8f) continue;  // the pad it is on, or above
            if (!below || q.y > below->worldPosition().y) below = p.get();
        }
        if (!below) return 0;
        float dx = below->worldPosition().x - b.x;
        return std::abs(dx) < 0.3f ? 0 : (dx < 0 ? -1 : 1);
    }
    void press(float x) {
        if (!down_) {
            input::inject::pointerDown(0, {x, 640});
            down_ = true;
            ++presses_;
        } else if (x != at_) {
            input::inject::pointerMove(0, {x, 640});
        }
        at_ = x;
    }
    void release() {
        if (down_) input::inject::pointerUp(0, {at_, 640});
        down_ = false;
    }
    DownControl* control_;
    GameObject* ball_;
    ui::Button* replay_;
    bool down_ = false;
    float at_ = 360;
    int games_ = 1, presses_ = 0, best_ = 0;
};

const bool registered = registerGameBench({
    "Keep Falling", "GM21", 21, buildKeepFallingScene,
    [] { return std::make_unique<KeepFallingPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
