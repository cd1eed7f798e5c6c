// A scripted arcade player for the game benchmarks: it presses when the
// game's rule says so and releases in the next frame, replays from the end
// panel's button when it shows, and otherwise lets the game run.
#pragma once
#include <algorithm>
#include <string>

#include "game_bench.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace ostrel::bench {

class TapPlayer : public GamePlayer {
public:
    void act() override {
        if (released_) {
            input::inject::pointerUp(0, at_);
            released_ = false;
            return;
        }
        if (wantsTap(at_)) {
            input::inject::pointerDown(0, at_);
            released_ = true;
            ++taps_;
        } else if (GameObject* replay = World::get().find(replayName())) {
            replay->get<ui::Button>()->click();
            ++games_;
        } else {
            idle();
        }
        best_ = std::max(best_, score());
    }
    std::string summary() const override {
        return std::to_string(games_) + " games, " + std::to_string(taps_) + " taps, best " + std::to_string(best_);
    }

protected:
    // True to press now; `at` is where (canvas units), kept between presses.
    virtual bool wantsTap(Vec2& at) = 0;
    virtual const char* replayName() const = 0;
    virtual int score() const = 0;
    virtual void idle() {}  // a start control to press, for games with one

private:
    Vec2 at_{360, 640};
    bool released_ = false;
    int taps_ = 0, games_ = 1, best_ = 0;
};

}  // namespace ostrel::bench
