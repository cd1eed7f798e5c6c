// Song word played by a player who knows every title: a tile every quarter
// second, in the answer's order, through the tiles' buttons; the song
// snippet and the next level's build follow each solve.
#include "../game_bench.h"
#include "../quiz_player.h"
#include "games/puzzle/song_word/cw_item.h"
#include "games/puzzle/song_word/cw_main.h"
#include "games/puzzle/song_word/cw_scene.h"

namespace ostrel::bench {
namespace {

class SongWordPlayer : public GamePlayer {
public:
    SongWordPlayer() : main_(findComponent<CW_Main>("CW_Main")) {}

    void act() override {
        if (!main_->canTap || ++waited_ < kFramesPerTile) return;
        waited_ = 0;
        const char want = main_->theCorrect[size_t(main_->chaCount)];
        for (auto& t : main_->theLetters) {
            CW_Item* tile = t.get();
            if (!tile || !tile->gameObject().activeSelf() || tile->myCha.size() != 1 || tile->myCha[0] != want) continue;
            if (auto* b = tile->gameObject().get<ui::Button>()) b->click();
            ++taps_;
            break;
        }
    }
    // A level on the board: taking taps, or the song snippet of a solve.
    bool playing() const override {
        return main_->flow.playing() || main_->flow.state == puzzle::LevelState::Solved;
    }
    std::string summary() const override {
        return std::to_string(main_->myProgress) + " titles spelled, " + std::to_string(taps_) + " tiles";
    }

private:
    static constexpr int kFramesPerTile = 30;
    CW_Main* main_;
    int waited_ = 0, taps_ = 0;
};

const bool registered = registerGameBench({
    "Song word", "GM25", 25, buildSongWordScene,
    [] { return std::make_unique<SongWordPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
