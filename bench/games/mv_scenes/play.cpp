// MV Scenes played by a player who knows every video: a roll a second
// after each deal, then one wrong title (while lives last) and the right one, and on to the
// next still. The benchmark has no server: each still is handed to the
// level as it loads (offline, in place of the connection-error dialog), so the frames
// measured are the deals, the rolls and the picks.
#include "../game_bench.h"
#include "../quiz_player.h"
#include "core/lives/life_manager.h"
#include "games/puzzle/mv_scenes/mvs_control.h"
#include "games/puzzle/mv_scenes/mvs_scene.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"
#include "platform/utility/dialogs.h"

namespace ostrel::bench {
namespace {

class MVScenesPlayer : public GamePlayer {
public:
    MVScenesPlayer()
        : c_(findComponent<MVSControl>("MVSControl")), dice_(findButton("ClickDice()")),
          next_(findButton("CallNewLevelIfHave()")), still_(render::Texture::solid(800, 450, {0.4f, 0.3f, 0.6f, 1})) {
        net::setOffline(true);
        for (int k = 0; k < int(c_->awNames.size()); ++k)
            options_.push_back(findComponent<ui::Button>(("UserAnswer(" + std::to_string(k) + ")").c_str()));
    }

    ~MVScenesPlayer() override { net::setOffline(false); }

    void act() override {
        using puzzle::LevelState;
        if (c_->flow.state == LevelState::Loading) {
            // Offline, the fetch ends at once in its error dialog.
            if (utility::Dialogs::current()) {
                utility::Dialogs::closeAll();
                c_->showStill(still_);
            }
            return;
        }
        if (++waited_ < kThinkFrames) return;
        waited_ = 0;
        if (c_->flow.state == LevelState::Solved) {
            next_->click();
            return;
        }
        if (!c_->flow.playing() || c_->rolling) return;
        if (c_->canRoll) {
            dice_->click();
            return;
        }
        // One wrong title a level while lives last, then the right one.
        const bool wrongFirst = picks_ % 2 == 0 && c_->flow.lives && c_->flow.lives->myLivesLeft > 1;
        for (int k = 0; k < int(options_.size()); ++k) {
            if (!c_->pickAble[size_t(k)] || (c_->awNames[size_t(k)]->text == c_->theCorrectAnswer) == wrongFirst)
                continue;
            options_[size_t(k)]->click();
            ++picks_;
            return;
        }
    }
    bool playing() const override {
        return c_->flow.playing() || c_->flow.state == puzzle::LevelState::Solved;
    }
    std::string summary() const override {
        return std::to_string(c_->flow.progress.read()) + " videos named, " + std::to_string(picks_) + " picks";
    }

private:
    static constexpr int kThinkFrames = 120;
    MVSControl* c_;
    ui::Button *dice_, *next_;
    std::vector<ui::Button*> options_;
    std::shared_ptr<render::Texture> still_;
    int waited_ = 0, picks_ = 0;
};

const bool registered = registerGameBench({
    "MV Scenes", "GM34", 34, buildMVScenesScene,
    [] { return std::make_unique<MVScenesPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
