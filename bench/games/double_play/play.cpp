// Double Play played by a script on both halves at once: each stage is
// answered right a moment after it starts, the runner jumps the trees, the
// character steps out of a falling drop's lane, the ball drops when the box
// is under it; a new game whenever the lives are gone.
#include <cmath>
#include <string>

#include "../game_bench.h"
#include "../quiz_player.h"
#include "games/music/double_play/double_play_scene.h"
#include "games/music/double_play/dpl_control.h"
#include "games/music/double_play/dpl_dino_stage.h"
#include "games/music/double_play/dpl_drop_stage.h"
#include "games/music/double_play/dpl_place.h"
#include "games/music/double_play/dpl_quiz_stages.h"
#include "games/music/double_play/dpl_rain_stage.h"
#include "games/music/double_play/dpl_song_stage.h"
#include "games/music/double_play/dpl_tap_stages.h"

namespace ostrel::bench {
namespace {

using namespace DoublePlay;

// Plays by reading each stage's own state, such as its right answer or the positions of its moving
// parts, and calling the stage's handlers directly instead of injecting pointer input. Each act
// first deals with the start and replay buttons, then asks the control which stage each half
// holds, waits out a delay per half and passes the stage to play, which picks the matching
// response. The components are found by name once, at construction, so they must outlive the
// player.
class DoublePlayPlayer : public GamePlayer {
public:
    DoublePlayPlayer()
        : control_(findComponent<DPLControl>("DPLControl")), start_(findButton("ClickStart()")),
          replay_(findButton("ClickReplay()")), math_(findComponent<DPLSMath>("DPLSMath")),
          birth_(findComponent<DPLSBirth>("DPLSBirth")), color_(findComponent<DPLSColor>("DPLSColor")),
          member_(findComponent<DPLSMember>("DPLSMember")), count_(findComponent<DPLSCountTap>("DPLSCountTap")),
          numbers_(findComponent<DPLSNumOrder>("DPLSNumOrder")), showUp_(findComponent<DPLSShowUp>("DPLSShowUp")),
          song_(findComponent<DPLSSong>("DPLSSong")), drop_(findComponent<DPLSDrop>("DPLSDrop")),
          dino_(findComponent<DPLSDino>("DPLSDino")), rain_(findComponent<DPLSRain>("DPLSRain")) {}

    void act() override {
        if (start_->gameObject().activeInHierarchy()) {
            start_->click();
            ++games_;
            return;
        }
        // Like the start button, a replay click ends the call, so no stage is answered in the same
        // act.
        if (replay_->gameObject().activeInHierarchy()) {
            replay_->click();
            ++games_;
            return;
        }
        for (int cid = 0; cid < 2; ++cid) {
            int s = control_->stageIn(cid);
            // A new stage index in this half restarts its wait; the other half keeps its own
            // count.
            if (s != stage_[cid]) {
                stage_[cid] = s;
                waited_[cid] = 0;
            }
            // A negative index means there is nothing to play here. The count is not cleared after
            // an answer, so from the 90th call on, play runs on every act until the stage changes.
            // The timed stages depend on this, as they must be watched continuously.
            if (s >= 0 && ++waited_[cid] >= kThinkFrames) play(control_->smallGames[s].get());
        }
    }
    bool playing() const override { return control_->playUI->activeInHierarchy() && !control_->gameIsOver(); }
    std::string summary() const override {
        return std::to_string(games_) + " games, best " + std::to_string(best_);
    }

private:
    static constexpr int kThinkFrames = 90;

    void play(DPLGame* g) {
        best_ = std::max(best_, control_->theScore);
        // The stage is recognised by comparing game object addresses, since g arrives only as the
        // base type; a stage that matches none of the branches is left alone.
        GameObject* o = &g->gameObject();
        if (o == &math_->gameObject()) math_->UserAnswer(math_->rightPos);
        else if (o == &birth_->gameObject()) birth_->UserAnswer(birth_->rightPos);
        else if (o == &color_->gameObject()) color_->UserAnswer(color_->rightSwatch());
        else if (o == &member_->gameObject()) member_->TapAnAnswer(member_->member);
        else if (o == &count_->gameObject()) count_->count < count_->required ? count_->TapIDol() : count_->ClickSubmit();
        else if (o == &numbers_->gameObject()) numbers_->UserTapANumber(numbers_->nextButton());
        else if (o == &showUp_->gameObject()) { if (showUp_->photoObject->activeSelf()) g->WhenSuccess(); }
        else if (o == &song_->gameObject()) song_->UserAnswer(song_->rightPos);
        else if (o == &drop_->gameObject()) dropWhenUnder();
        else if (o == &dino_->gameObject()) jumpWhenClose();
        else if (o == &rain_->gameObject()) dodge();
    }
    void dropWhenUnder() {
        // Drops only while the box is less than 12 to either side of the ball's starting x.
        if (std::fabs(placeOf(drop_->box.get()).x - drop_->ballStart.x) < 12) drop_->ClickDrop();
    }
    void jumpWhenClose() {
        float row = placeOf(dino_->treeGroup.get()).x;
        for (auto& t : dino_->trees) {
            // Tree positions are relative to the moving group, so the group's x is added before
            // measuring the distance to the runner: a tree at 200 in a group at -150, with the
            // runner at 0, is 50 ahead and triggers a jump.
            float x = placeOf(t.get()).x + row - dino_->runnerStart.x;
            if (x > 30 && x < 70) dino_->ClickJump();
        }
    }
    void dodge() {
        // The character's x is read once, before the loop, so if several drops threaten the lane
        // each call to ClickMove gets the same direction rather than reversing the one before.
        float fall = placeOf(rain_->rainGroup.get()).y, me = rain_->characterX();
        for (auto& d : rain_->drops) {
            Vec2 p = placeOf(d.get());
            float above = p.y + fall;
            // A drop threatens when it is less than 140 above zero height and within 1 of the
            // character's x. One at y 500 in a group that has fallen to -400 is at 100, so it
            // counts.
            if (above > 0 && above < 140 && std::fabs(p.x - me) < 1) rain_->ClickMove(me <= 0);
        }
    }

    DPLControl* control_;
    ui::Button *start_, *replay_;
    DPLSMath* math_;
    DPLSBirth* birth_;
    DPLSColor* color_;
    DPLSMember* member_;
    DPLSCountTap* count_;
    DPLSNumOrder* numbers_;
    DPLSShowUp* showUp_;
    DPLSSong* song_;
    DPLSDrop* drop_;
    DPLSDino* dino_;
    DPLSRain* rain_;
    // -1 matches no real stage index, so the first stage in each half registers as a change and
    // gets its full wait.
    int stage_[2] = {-1, -1}, waited_[2] = {0, 0};
    // games_ starts at 0 because the start click itself is counted.
    int games_ = 0, best_ = 0;
};

const bool registered = registerGameBench({
    "Double Play", "GM29", 29, buildDoublePlayScene,
    [] { return std::make_unique<DoublePlayPlayer>(); }, 10000, Orientation::Landscape,
});

}  // namespace
}  // namespace ostrel::bench
