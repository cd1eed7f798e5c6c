// Song Marathon (game 35): two players race along boards of fourteen squares
// from the two ends of one phone. On a turn the player picks a face-down
// card that says how far to move; the square reached may hold a song to
// name, a song played backwards, a member's birthday, or a step back. A
// wrong or late answer sends the player back to where the move began. The
// first to reach the goal wins.
//
// MTMControl is the match's controller (object "MTMControl").
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel {

class MTMPlayer;
class MTMSong;
class MTMBirth;

// The challenge kinds of the squares.
enum class MTMKind { None = 0, SongGuess = 1, ReverseSong = 2, Birthday = 3, StepBack = 4 };

enum class MTMState { ChoosingAvatars, ShowingBoards, PickingCard, Moving, Challenge, Over };
const char* nameOf(MTMState s);

class MTMControl : public Behaviour<MTMControl, "MTMControl"> {
public:
    static constexpr int kChallengeSquares = 12;
    static constexpr float kFirstTurnAfter = 2.0f;
    static constexpr float kCardsHideAfter = 1.5f, kCardShake = 0.8f;
    static constexpr float kWinnerAfter = 2.0f;
    static constexpr int kGameNumber = 35;

    MTMState currentState = MTMState::ChoosingAvatars;
    std::array<Ref<MTMPlayer>, 2> playerControls;        // "_PlayerControls"
    int currentPlayer = 1;
    std::vector<std::shared_ptr<render::Sprite>> avatars;  // "_Avatars"
    std::vector<std::shared_ptr<render::Sprite>> iconsOfGame;  // "_IconsOfGame", by kind
    std::vector<int> challengesBySteps;                 // "_ChallengesBySteps"
    Ref<GameObject> ctnTurn;                             // "_CTNTurn"
    std::array<float, 2> angleForCTN{0, 180};
    Ref<ui::Text> plInfo;                                // "_PLInfo"
    Ref<ui::Image> plAva;                                // "_PLava"
    Ref<GameObject> tWheel;                              // "_TWheel"
    std::vector<Ref<ui::Text>> movementPick;             // "_MovementPick[i]"
    std::vector<Ref<ui::Image>> movementBack;            // "_MovementBack[i]"
    std::array<Color, 3> movementColors{};               // "_MovementColors"
    Ref<audio::AudioSource> sfx;
    std::shared_ptr<audio::Clip> wonSound, mvmSound;
    std::array<std::shared_ptr<audio::Clip>, 2> qSounds;  // right; wrong or a step back
    std::array<Ref<GameObject>, 2> wonSigns;
    std::array<Ref<ui::Image>, 2> winnerAvatars;  // on each sign, the winner's avatar
    Ref<GameObject> playUI, gameOver, intro, missionBadge;  // "_PlayUI", "_GameOver"
    Ref<MTMSong> miniSong;
    Ref<MTMBirth> miniBirth;
    int avatarsPicked = 0;
    int pickedCard = -1;
    int pickedSteps = 0;
    int winner = -1;

    void awake() override;
    void start() override;

    void MakeTheGameStart();
    void APlayerPickedAvatar();
    void ItsTimeForANewTurn();
    void PlayerPickAMovement(int pid);
    void CheckQuestionAtStep(int mapPro);
    void PlayerAnswerMiniGame(bool correct);
    void RunEndGame();
    void toHome();

    int cardCount() const { return int(movementPick.size()); }
    MTMPlayer* player(int i) const;

    template <class F>
    void fields(F& f) {
        f.field("currentState", currentState);
        f.field("currentPlayer", currentPlayer);
        f.field("avatarsPicked", avatarsPicked);
        f.field("pickedCard", pickedCard);
        f.field("pickedSteps", pickedSteps);
        f.field("winner", winner);
        f.computed("challenges", [this] {
            std::string s;
            for (int k : challengesBySteps) s += char('0' + k);
            return s;
        });
        f.refs(playerControls, ctnTurn, plInfo, plAva, tWheel, movementPick, movementBack, sfx, wonSigns, winnerAvatars, playUI,
               gameOver, intro, missionBadge, miniSong, miniBirth);
    }

private:
    void buildChallenges();
    void showTurnPanel(bool withCards);
    void play(const std::shared_ptr<audio::Clip>& clip);
    Task firstTurnAfterBoards();
    Task afterCardPick(int steps);
    Task endGame();
    GameObject* ads_ = nullptr;
    std::vector<int> dealt_;  // the numbers on the cards this turn
    SequenceId flow_ = 0;
};

}  // namespace ostrel
