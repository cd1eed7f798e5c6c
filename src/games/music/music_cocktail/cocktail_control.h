// Music Cocktail without the wheel (object "Cocktail"): the three songs play
// forwards from their start as soon as a round starts, for as long as the
// player likes, and can be heard again; the player ticks three of the
// titles and submits. Scoring and lives are those of AMUControl; the
// variant adds a pause.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "games/music/frame/song_question.h"
#include "games/music/music_cocktail/cocktail_mix.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel {

enum class CKState { Idle, Playing, Paused, Checking, Over };
const char* nameOf(CKState s);

class Cocktail : public Behaviour<Cocktail, "Cocktail"> {
public:
    static constexpr int kLives = 3;
    static constexpr float kRevealSong = 3.0f;

    CKState currentState = CKState::Idle;
    SongOrder order;  // rdArray and qCount, shuffled at each new game
    int theScore = 0;
    int lifeCount = kLives;
    std::array<int, cocktail::kPlaying> playing{};
    std::vector<int> opIDs;                          // the song of each option
    std::array<int, cocktail::kPlaying> correctPicks{};
    std::vector<bool> picked;
    int pickCount = 0;

    std::vector<Ref<audio::AudioSource>> mPlayers;   // three, on this object
    Ref<audio::AudioSource> sfxPlayer;
    std::array<std::shared_ptr<const audio::Clip>, 2> soundFX;  // right, wrong
    std::vector<Ref<ui::Text>> sTxts;                // "_sTxts[i]": one per option
    std::vector<Ref<ui::Image>> decorCirlce, decorLines, tickDot;  // "_DecorCirlce[i]", "_DecorLines[i]", "_TickDot[i]"
    std::vector<Ref<ui::Text>> tickMark;             // the icon drawn on each tick dot
    std::array<std::string, 3> iconForTick;          // "_iconForTick": marked, right, wrong
    std::array<Color, 4> aColor{};                   // normal, marked, playing, decoy
    Ref<GameObject> playUI, pause, youWin, otherPregame;  // the play UI, "_Pause", "_YouWin", the wheel game's "_Pregame"
    Ref<GameObject> btnPlay, btnSubmit, stChecking;  // "clickPlayStart()", "clickPlaySubmit()"
    Ref<ui::Text> scoreDisplay;
    std::vector<Ref<GameObject>> hearts;

    void awake() override;
    void start() override;

    void LetStartANewGame();
    void clickPlayStart();
    void userPickASong(int order);
    void clickPlaySubmit();
    void clickPause();
    void clickResume();
    int optionCount() const { return static_cast<int>(sTxts.size()); }

    template <class F>
    void fields(F& f) {
        f.field("currentState", currentState);
        f.field("qCount", order.qCount);
        f.field("theScore", theScore);
        f.field("_LifeCount", lifeCount);
        f.field("pickCount", pickCount);
        f.refs(mPlayers, sfxPlayer, sTxts, decorCirlce, decorLines, tickDot, tickMark, playUI, pause, youWin,
               otherPregame, btnPlay, btnSubmit, stChecking, scoreDisplay, hearts);
    }

private:
    void newRound();
    void playAll();
    void stopAll();
    void setDot(int i, float size, int icon, Color c);
    void colourOption(int i, Color c);
    Task reveal();
    Task gameOver();
    bool gameOverStarted_ = false;
    std::vector<int> others_;
    std::array<std::shared_ptr<audio::Clip>, cocktail::kPlaying> clips_;
    SequenceId sequence_ = 0;
};

}  // namespace ostrel
