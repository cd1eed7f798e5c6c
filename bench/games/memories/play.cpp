// Memories played by a player with a perfect memory: the photos are in the
// visit's slots before the first stage (the benchmark has no server), each
// stage is watched for its fifteen seconds and three questions are answered
// right, a second each; then the next stage.
#include "../game_bench.h"
#include "../quiz_player.h"
#include "core/save/temp_save.h"
#include "games/puzzle/memories/mm_control.h"
#include "games/puzzle/memories/mm_scene.h"
#include "platform/render/texture.h"

namespace ostrel::bench {
namespace {

class MemoriesPlayer : public GamePlayer {
public:
    MemoriesPlayer()
        : c_(findComponent<MMControl>("MMControl")),
          start_(c_->flow.pregame->find("Card/PlayAStage()")->get<ui::Button>()) {
        auto photo = render::Texture::solid(800, 600, {0.3f, 0.5f, 0.4f, 1});
        for (auto& slot : c_->qPhoto) slot = photo;
        for (int k = 0; k < 4; ++k)
            answers_.push_back(findComponent<ui::Button>(("UserAnswer(" + std::to_string(k) + ")").c_str()));
    }

    void act() override {
        if (c_->flow.pregame->activeSelf()) {
            start_->click();
            return;
        }
        if (!c_->canAnswer) {
            waited_ = 0;
            return;
        }
        if (++waited_ < kThinkFrames) return;
        waited_ = 0;
        answers_[size_t(c_->lib.allCorrect[size_t(c_->currentRow())])]->click();
        ++answered_;
    }
    // From the photo's look to the stage's end.
    bool playing() const override { return c_->flow.state == puzzle::LevelState::Playing; }
    std::string summary() const override {
        return std::to_string(c_->flow.progress.read()) + " stages, " + std::to_string(answered_) + " answers";
    }

private:
    static constexpr int kThinkFrames = 120;
    MMControl* c_;
    ui::Button* start_;
    std::vector<ui::Button*> answers_;
    int waited_ = 0, answered_ = 0;
};

const bool registered = registerGameBench({
    "Memories", "GM27", 27,
    [] {
        tempSave::loadContent();  // the roster the levels name
        buildMemoriesScene();
    },
    [] { return std::make_unique<MemoriesPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
