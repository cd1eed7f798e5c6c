// Pinwheel played by a script: one finger down for the whole game, sliding
// sideways to turn the catcher of the next block's colour to the top (lifted
// and put down again in the middle when it nears an edge), one block in
// twenty missed on purpose, and a replay from the end panel whenever a game
// ends.
#include <cmath>

#include "../game_bench.h"
#include "games/arcade/pinwheel/pw_block.h"
#include "games/arcade/pinwheel/pw_control.h"
#include "games/arcade/pinwheel/pw_scene.h"
#include "games/arcade/pinwheel/pw_spawn.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace ostrel::bench {
namespace {

constexpr float kFingerY = 1000;
constexpr float kMaxStep = 9;  // canvas units a frame

class PinwheelPlayer : public GamePlayer {
public:
    PinwheelPlayer() {
        World& w = World::get();
        control_ = w.findIncludingInactive("PWControl")->get<PWControl>();
        wheel_ = control_->wheel.get();
        for (auto& b : w.findIncludingInactive("_Spawnner")->get<PWSpawn>()->chain.pool) blocks_.push_back(b.get());
        replay_ = w.findIncludingInactive("clickRetry()");
        replayButton_ = replay_->get<ui::Button>();
    }

    void act() override {
        if (replay_->activeInHierarchy()) {
            if (down_) lift();
            replayButton_->click();
            ++games_;
            return;
        }
        if (!down_) {
            x_ = 360;
            input::inject::pointerDown(0, {x_, kFingerY});
            down_ = true;
            return;
        }
        if (!control_->session.playing()) return;
        best_ = std::max(best_, int(control_->session.score));
        // The catcher of type k is on top at a wheel angle of -90k; every
        // twentieth block is aimed wrong, so games end and replay.
        int aim = nextType();
        if (control_->session.score % 20 == 19) aim = (aim + 1) % 4;
        float want = -90.f * float(aim);
        float now = wheel_->transform().localRotation;
        float d = std::remainder(want - now, 360.f) / control_->xToAng;
        float step = std::clamp(d, -kMaxStep, kMaxStep);
        if (x_ + step < 60 || x_ + step > 660) {
            lift();
            return;
        }
        x_ += step;
        input::inject::pointerMove(0, {x_, kFingerY});
    }
    bool playing() const override { return control_->session.playing(); }
    std::string summary() const override {
        return std::to_string(games_) + " games, best " + std::to_string(best_);
    }

private:
    int nextType() const {
        float wy = wheel_->worldPosition().y;
        const GameObject* next = nullptr;
        for (const GameObject* b : blocks_)
            if (b->activeInHierarchy() && b->worldPosition().y > wy &&
                (!next || b->worldPosition().y < next->worldPosition().y))
                next = b;
        return next ? next->get<PWBlock>()->myType : 0;
    }
    void lift() {
        input::inject::pointerUp(0, {x_, kFingerY});
        down_ = false;
    }

    PWControl* control_;
    GameObject* wheel_;
    std::vector<GameObject*> blocks_;
    GameObject* replay_;
    ui::Button* replayButton_;
    bool down_ = false;
    float x_ = 360;
    int games_ = 1, best_ = 0;
};

const bool registered = registerGameBench({
    "Pinwheel", "GM11", 11, buildPinwheelScene,
    [] { return std::make_unique<PinwheelPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
