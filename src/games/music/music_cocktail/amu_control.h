// Music Cocktail (game 4): each round three songs of the table play at
// once, backwards from their ninth second, for a listening time won on a
// prize wheel; then the player marks the three among six titles. A marked
// playing song scores, a marked decoy costs one of the three lives.
//
// AMUControl is the scene controller (object "AMUControl"); Cocktail, the
// variant without the wheel, shares the scene.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "games/music/frame/quiz_scene_kit.h"
#include "games/music/music_cocktail/cocktail_mix.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel {

enum class AMUState { Pregame, Wheel, Preparing, Ready, Listening, Marking, Checking, Over };
const char* nameOf(AMUState s);

class AMUControl : public Behaviour<AMUControl, "AMUControl"> {
public:
    static constexpr int kOptions = 6;
    static constexpr int kLives = 3;
    static constexpr double kBackwardsFrom = 9.0;  // seconds into each song

    AMUState currentState = AMUState::Pregame;
    std::vector<int> rdArray;  // the song order, shuffled once in the scene
    int libCount = 0;          // "_LibCount": the place of the next song in it
    int roundCount = 0;        // "_RoundCount": rounds completed
    int lifeCount = kLives;    // "_LifeCount"
    int theScore = 0;          // "_TheScore"
    int duraForListenning = 0; // "_DuraForListenning", seconds
    double endOfListenTime = 0;  // "_EndOfListenTime", engine seconds
    bool cocktailIsPlaying = false;  // "_CocktailIsPlaying"
    bool canPlay = false, canPick = false;
    std::array<int, cocktail::kPlaying> playing{};   // the songs of the round
    std::vector<int> opIDs = std::vector<int>(kOptions, -1);  // "_OpIDs"
    std::array<int, cocktail::kPlaying> correctPicks{};      // ascending option places
    std::array<bool, kOptions> picked{};             // "_Picked"
    int pickCount = 0;

    std::vector<Ref<audio::AudioSource>> mPlayers;   // three, on this object
    std::vector<Ref<ui::Text>> opNames;              // "_OpNames[i]"
    std::vector<Ref<ui::Image>> opBacks, opLine;     // "_OpBacks[i]", "_OpLine[i]"
    std::array<Color, 5> aColor{};  // normal, marked, playing, decoy, outline being revealed
    Ref<GameObject> pregame, playUI, over, ctnWheel, ctnCocktail;  // "_Pregame", "_PlayUI", "_Over", ...
    Ref<GameObject> btnPlay, stSubmit, stChecking;   // "_BTNPlay", "_STSubmit", "_STChecking"
    Ref<ui::Text> roundDisplay, ltInfo, scoreDisplay;  // "_RoundDisplay", "ltInfo"
    Ref<ui::Image> listenBar;                        // empties while the songs play
    Ref<GameObject> heartGroup;                      // "_HeartGroup"
    std::vector<Ref<GameObject>> hearts;
    Ref<GameObject> cocktailPlay;                    // the variant's play screen, hidden with ours
    Ref<music::ListeningDisc> disc;                  // turns while the songs play

    void start() override;
    void update() override;

    void ResetgameStats();
    void StartANewRound();
    void resOfSpin(int sc);
    void ClickPlayCocktail();
    void UserPick(int upk);
    void ClickSubmit();
    void ClickReplay();
    void ShowCocktailStatus(int cStt);
    void AllCTNToBeHiden();

    template <class F>
    void fields(F& f) {
        f.field("currentState", currentState);
        f.field("_LibCount", libCount);
        f.field("_RoundCount", roundCount);
        f.field("_LifeCount", lifeCount);
        f.field("_TheScore", theScore);
        f.field("_DuraForListenning", duraForListenning);
        f.field("_CocktailIsPlaying", cocktailIsPlaying);
        f.field("canPlay", canPlay);
        f.field("canPick", canPick);
        f.field("pickCount", pickCount);
        f.computed("correctPicks", [this] {
            return std::to_string(correctPicks[0]) + " " + std::to_string(correctPicks[1]) + " " +
                   std::to_string(correctPicks[2]);
        });
        f.refs(mPlayers, opNames, opBacks, opLine, pregame, playUI, over, ctnWheel, ctnCocktail, btnPlay, stSubmit,
               stChecking, roundDisplay, ltInfo, scoreDisplay, listenBar, heartGroup, hearts, cocktailPlay, disc);
    }

private:
    Task passTheWheelRes(int sc);
    Task PrepareTheCocktail();
    Task CheckTheCocktail();
    Task MakeGameOver();
    void stopSongs();
    void showListenBar(bool on);
    void paint(int option, Color c);
    void tweenTo(int option, Color c, float seconds);
    void showScore();
    bool made_ = false;  // audio sources and the song order exist
    std::vector<int> decoys_;
    std::array<std::shared_ptr<audio::Clip>, cocktail::kPlaying> clips_;
    SequenceId sequence_ = 0;
};

}  // namespace ostrel
