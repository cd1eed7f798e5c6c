// Tricky Quest played by a script on the tap-counting level (level 3 on
// screen): it taps the heart every few frames, as a player counting would,
// and never presses Done, so the level stays on screen with its counter,
// its sound and its caption changing.
#include <string>

#include "../game_bench.h"
#include "core/save/my_utils.h"
#include "games/puzzle/tricky_quest/tq_scene.h"
#include "games/puzzle/tricky_quest/tricky_control.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/ui/rect_transform.h"

namespace ostrel::bench {
namespace {

constexpr int kTapCountLevel = 2;

class TrickyQuestPlayer : public GamePlayer {
public:
    TrickyQuestPlayer() { control_ = World::get().findIncludingInactive("TrickyControl")->get<TrickyControl>(); }

    void act() override {
        if (!control_->flow.playing()) return;
        if (!heart_) {
            heart_ = World::get().find("Heart");
            if (!heart_) return;
            ui::RectTransform* r = ui::rectOf(heart_);
            Vec2 c = r->canvasMatrix().apply(r->rect().center());
            at_ = {c.x, render::Display::canvasSize().y - c.y};
        }
        if (++frame_ % 8 == 0) {
            input::inject::pointerDown(0, at_);
            ++taps_;
        } else if (frame_ % 8 == 1) {
            input::inject::pointerUp(0, at_);
        }
    }
    bool playing() const override { return control_->flow.playing(); }
    std::string summary() const override { return std::to_string(taps_) + " taps on the heart"; }

private:
    TrickyControl* control_;
    GameObject* heart_ = nullptr;
    Vec2 at_;
    long frame_ = 0;
    int taps_ = 0;
};

const bool registered = registerGameBench({
    "Tricky Quest",
    "GM31",
    31,
    [] {
        MyUtils::updateSaveInt(MyUtils::prKeyTricky, kTapCountLevel);
        buildTrickyQuestScene();
    },
    [] { return std::make_unique<TrickyQuestPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
