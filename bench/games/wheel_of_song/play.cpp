// Wheel Of Song played by a player who knows every song: a spin, the
// listening, the title, round after round.
#include "../game_bench.h"
#include "../quiz_player.h"
#include "games/music/wheel_of_song/wh_control.h"
#include "games/music/wheel_of_song/wheel_of_song_scene.h"
#include "platform/wheel/prize_wheel.h"

namespace ostrel::bench {
namespace {

// Works the game through its own buttons, taking one branch per call of act(). An armed wheel is
// spun first, then the play button is pressed until the library counts the song as listened to,
// and after that RightAnswers acts. The branch follows from the game's state, so no phase is
// stored here.
class WheelOfSongPlayer : public GamePlayer {
public:
    WheelOfSongPlayer()
        : control_(findComponent<WHControl>("WHControl")), lib_(control_->sLib.get()),
          wheel_(findComponent<wheel::PrizeWheel>("_Wheel")), answers_(lib_->optionsManager.get()),
          spin_(findButton("Spin()")), play_(findButton("callToPlay()")) {}

    void act() override {
        if (control_->currentState == WHState::Spinning && wheel_->armed()) {
            spin_->click();
            return;
        }
        if (lib_->listenning->activeInHierarchy() && !lib_->listened) {
            play_->click();
            return;
        }
        answers_.act();
    }
    bool playing() const override { return control_->currentState != WHState::Over; }
    std::string summary() const override { return std::to_string(answers_.answered) + " rounds"; }

private:
    // Initialised in this order whatever the constructor's list says: lib_ is read through
    // control_ and answers_ is built from lib_, so keep the three in sequence.
    WHControl* control_;
    WHLib* lib_;
    wheel::PrizeWheel* wheel_;
    RightAnswers answers_;
    ui::Button* spin_;
    ui::Button* play_;
};

const bool registered = registerGameBench({
    "Wheel Of Song", "GM10", 10, buildWheelOfSongScene,
    [] { return std::make_unique<WheelOfSongPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
