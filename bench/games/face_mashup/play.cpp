// Face mash up played by a player who knows every blend: one lock bought
// while lives and coins last, the two members picked a second apart, submit
// and next. The benchmark has no server: each level's three photos are
// handed to it as it loads (offline, in place of the error dialog), so the
// frames measured are the picks, the locks and the answers.
#include <algorithm>

#include "../game_bench.h"
#include "../quiz_player.h"
#include "core/save/temp_save.h"
#include "games/puzzle/face_mashup/ff_control.h"
#include "games/puzzle/face_mashup/ff_lib.h"
#include "games/puzzle/face_mashup/ff_scene.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"
#include "platform/utility/dialogs.h"

namespace ostrel::bench {
namespace {

class FaceMashupPlayer : public GamePlayer {
public:
    FaceMashupPlayer()
        : c_(findComponent<FF_Control>("FF_Control")), start_(findButton("ClickStartGame()")),
          submit_(findButton("ClickSubmit()")), next_(findButton("ClickNext()")),
          lock_(findButton("ClickBuyHelp(0)")), photo_(render::Texture::solid(512, 512, {0.6f, 0.4f, 0.3f, 1})) {
        net::setOffline(true);
    }
    ~FaceMashupPlayer() override { net::setOffline(false); }

    void act() override {
        using puzzle::LevelState;
        if (c_->flow.state == LevelState::Loading) {
            if (utility::Dialogs::current()) {
                utility::Dialogs::closeAll();
                for (int k = 0; k < 3; ++k) c_->photoArrived(k, photo_);
            }
            return;
        }
        if (c_->flow.state == LevelState::Pregame) {
            start_->click();
            return;
        }
        if (++waited_ < kThinkFrames) return;
        waited_ = 0;
        if (c_->flow.state == LevelState::Solved) {
            next_->click();
            return;
        }
        if (!c_->flow.playing()) return;
        if (!triedLock_ && levels_ % 3 == 0) {
            triedLock_ = true;  // bought when the coins allow
            lock_->click();
            return;
        }
        if (c_->pick1 < 0) {
            c_->dropPick1->setValue(member(c_->mID1));
            return;
        }
        if (c_->pick2 < 0) {
            c_->dropPick2->setValue(member(c_->mID2));
            return;
        }
        submit_->click();
        ++levels_;
        triedLock_ = false;
    }
    bool playing() const override {
        return c_->flow.playing() || c_->flow.state == puzzle::LevelState::Solved;
    }
    std::string summary() const override { return std::to_string(levels_) + " faces named"; }

private:
    int member(const std::string& photoID) const {
        const auto& mems = c_->lib->mems;
        return int(std::find(mems.begin(), mems.end(), FF_Lib::memberOf(photoID)) - mems.begin());
    }
    static constexpr int kThinkFrames = 120;
    FF_Control* c_;
    ui::Button *start_, *submit_, *next_, *lock_;
    std::shared_ptr<render::Texture> photo_;
    int waited_ = 0, levels_ = 0;
    bool triedLock_ = false;
};

const bool registered = registerGameBench({
    "Face mash up", "GM26", 26,
    [] {
        tempSave::loadContent();  // the roster the levels name
        buildFaceMashupScene();
    },
    [] { return std::make_unique<FaceMashupPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
