// Fly High played by a script: it presses the start button, climbs for a
// second and a half and sinks for half a second by turns. The end panel's
// replay loads the scene again, so the player finds the new one's objects.
#include "../tap_player.h"
#include "games/arcade/fly_high/fh_character.h"
#include "games/arcade/fly_high/fh_control.h"
#include "games/arcade/fly_high/fh_scene.h"

namespace ostrel::bench {
namespace {

class FlyHighPlayer : public TapPlayer {
public:
    bool playing() const override { return control_ && control_->session.playing(); }

protected:
    bool wantsTap(Vec2&) override {
        resolve();
        if (!control_ || !control_->session.playing()) return false;
        since_ += 1.0 / 120;
        if (since_ < (character_->imMovingUp ? 1.5 : 0.5)) return false;
        since_ = 0;
        return true;
    }
    void idle() override {
        if (control_ && control_->session.ready()) control_->ClickFighting();
    }
    const char* replayName() const override { return "replay()"; }
    int score() const override { return control_ ? control_->session.score : 0; }

private:
    void resolve() {
        if (control_) return;
        World& w = World::get();
        if (GameObject* c = w.findIncludingInactive("FHControl")) control_ = c->get<FHControl>();
        if (GameObject* c = w.findIncludingInactive("_Character")) character_ = c->get<FHCharacter>();
        since_ = 0;
    }
    Ref<FHControl> control_;
    Ref<FHCharacter> character_;
    double since_ = 0;
};

const bool registered = registerGameBench({
    "Fly High", "GM33", 33, buildFlyHighScene,
    [] { return std::make_unique<FlyHighPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
