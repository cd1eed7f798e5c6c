// Name Tag played by a player who knows every member: each stage's tags
// placed on their covers (one wrong set a stage while lives last, its wrong
// tag then taken back), submitted, and on to the next stage. The
// benchmark has no server: each stage's photo is handed to the level as it
// loads (offline, in place of the connection-error dialog), so the frames
// measured are the drags, the submits and the reveals.
#include "../game_bench.h"
#include "../quiz_player.h"
#include "core/lives/life_manager.h"
#include "games/puzzle/name_tag/ntg_control.h"
#include "games/puzzle/name_tag/ntg_cover.h"
#include "games/puzzle/name_tag/ntg_item.h"
#include "games/puzzle/name_tag/ntg_scene.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"
#include "platform/utility/dialogs.h"

namespace ostrel::bench {
namespace {

class NameTagPlayer : public GamePlayer {
public:
    NameTagPlayer()
        : c_(findComponent<NTGControl>("NTGControl")), submit_(findButton("ClickSubmit()")),
          next_(findButton("CheckCurrentStage(true)")),
          photo_(render::Texture::solid(1080, 720, {0.5f, 0.35f, 0.6f, 1})) {
        net::setOffline(true);
    }
    ~NameTagPlayer() override { net::setOffline(false); }

    void act() override {
        using puzzle::LevelState;
        if (utility::Dialogs::current()) {
            // Offline, the photo's fetch ends at once in its error dialog.
            const bool fetching = c_->flow.state == LevelState::Loading;
            utility::Dialogs::closeAll();
            if (fetching) c_->showStagePhoto(photo_);
            return;
        }
        if (c_->flow.state == LevelState::Pregame || c_->flow.state == LevelState::Hidden) {
            c_->LoadANewLevel();
            return;
        }
        if (++waited_ < kThinkFrames) return;
        waited_ = 0;
        if (c_->flow.state == LevelState::Solved) {
            wrongDone_ = false;
            next_->click();
            return;
        }
        if (!c_->flow.playing()) return;
        if (c_->allTagged()) {
            if (c_->rightCount() == c_->totalCovers || !wrongDone_) {
                wrongDone_ = wrongDone_ || c_->rightCount() < c_->totalCovers;
                submit_->click();
                ++submits_;
                return;
            }
            // After the wrong set: the wrong tag back to the tray.
            for (int i = 0; i < c_->totalCovers; ++i)
                if (NTGCover* cover = c_->coverGroup[std::size_t(i)].get();
                    cover->myTaggedCode != cover->myMemberCode) {
                    cover->TapOnMe();
                    return;
                }
            return;
        }
        // The next untagged cover gets its member's tag; once a stage, while
        // lives last, the first cover gets the next member's instead.
        const bool wrongOne = !wrongDone_ && c_->flow.lives && c_->flow.lives->myLivesLeft > 1;
        if (!wrongOne) wrongDone_ = true;
        for (int i = 0; i < c_->totalCovers; ++i) {
            NTGCover* cover = c_->coverGroup[std::size_t(i)].get();
            if (cover->imTagged) continue;
            int code = cover->myMemberCode;
            if (wrongOne && i == 0) code = (code + 1) % int(c_->tagOBJs.size());
            NTGItem* tag = c_->tagOBJs[std::size_t(code)].get();
            tag->imActivated = false;
            tag->gameObject().setActive(false);
            cover->ChangeMyStatus(2, tag->myCode);
            c_->OnMoreTagged();
            return;
        }
    }
    bool playing() const override {
        return c_->flow.playing() || c_->flow.state == puzzle::LevelState::Solved;
    }
    std::string summary() const override {
        return std::to_string(c_->flow.progress.read()) + " stages, " + std::to_string(submits_) + " submits";
    }

private:
    static constexpr int kThinkFrames = 90;
    NTGControl* c_;
    ui::Button *submit_, *next_;
    std::shared_ptr<render::Texture> photo_;
    int waited_ = 0, submits_ = 0;
    bool wrongDone_ = false;  // this stage's one wrong set is made
};

const bool registered = registerGameBench({
    "Name Tag", "GM36", 36, buildNameTagScene,
    [] { return std::make_unique<NameTagPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
