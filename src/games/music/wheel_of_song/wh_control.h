// Wheel Of Song (game 10): each round the player spins a prize wheel for a
// number of seconds of a song, listens to that much of it, and names it on
// the answer panel. The first wrong answer ends the game, scoring the rounds
// answered right.
//
// WHControl (object "WHControl") runs the rounds and the result; WHLib
// (object "WHLib") the song, the listening and the panel.
#pragma once
#include <array>
#include <memory>

#include "games/music/wheel_of_song/wh_lib.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace ostrel {

enum class WHState { Spinning, Listening, Answered, Over };
const char* nameOf(WHState s);

class WHControl : public Behaviour<WHControl, "WHControl"> {
public:
    WHState currentState = WHState::Spinning;
    int roundCount = 0;  // rounds answered right
    Ref<WHLib> sLib;
    Ref<audio::AudioSource> sPlayer;  // the answer sounds
    std::array<std::shared_ptr<const audio::Clip>, 2> soundFX;  // right, wrong
    Ref<GameObject> wheel;            // "_Wheel"
    Ref<ui::Text> txtRound;
    Ref<GameObject> playUI, over;     // "_PlayUI", "_Over"

    void start() override;

    void resOfSpin(int sc);
    void userAnswerSong(bool crr);

    template <class F>
    void fields(F& f) {
        f.field("currentState", currentState);
        f.field("roundCount", roundCount);
        f.refs(sLib, sPlayer, wheel, txtRound, playUI, over);
    }

private:
    void aNewRound();
    Task passTheWheelRes(int sc);
    Task afterAnswer(bool crr);
};

}  // namespace ostrel
