// One player of Song Marathon: the avatar choice, the board of fourteen
// squares (the start, twelve challenges, the goal) and the character that
// moves along it.
#pragma once
#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"

namespace ostrel {

class MTMControl;

class MTMPlayer : public Behaviour<MTMPlayer, "MTMPlayer"> {
public:
    static constexpr int kSquares = 14;
    static constexpr float kBoardAfter = 0.4f, kIconsAfter = 0.8f;

    int playerIndex = 0;
    Ref<MTMControl> theControl;
    Ref<GameObject> ctnPick, ctnWaiting, ctnMap;  // "_CTNPick", "_CTNWaiting", "_CTNMap"
    Ref<ui::Image> character;                     // "_Character"
    std::vector<Ref<GameObject>> mapSteps;        // "_MapSteps[i]": 0 the start, 13 the goal
    std::vector<Ref<ui::Image>> mapGameIcon;      // "_MapGameIcon[i]": one per challenge square
    std::vector<std::shared_ptr<render::Sprite>> avatars;
    Ref<audio::AudioSource> stepSound;
    std::shared_ptr<audio::Clip> stepClip;
    float moveDura = 0.6f;
    int currentProgress = 0;
    int lastProgress = 0;
    int moveLeft = 0;
    int avatarPicked = -1;

    void CallTheNewGame();
    void UserPickAvatar(int aid);
    // Shows the board and then the icons of the challenge squares' kinds.
    void CallThemToShowMap(const std::vector<int>& kinds, const std::vector<std::shared_ptr<render::Sprite>>& icons);
    // Moves `steps` squares, one at a time, then hands the square reached
    // to the match.
    void CallToMove(int steps);
    // A spinning wheel's result: `res` squares at once.
    void IHaveJustSpin(int res);
    // Back to the square where the move began (or one square back).
    void YouHaveToGoBack(bool toMoveStart);
    bool atGoal() const { return currentProgress >= kSquares - 1; }

    template <class F>
    void fields(F& f) {
        f.field("playerIndex", playerIndex);
        f.field("currentProgress", currentProgress);
        f.field("lastProgress", lastProgress);
        f.field("moveLeft", moveLeft);
        f.field("avatarPicked", avatarPicked);
        f.refs(theControl, ctnPick, ctnWaiting, ctnMap, character, mapSteps, mapGameIcon, stepSound);
    }

private:
    Task RunMoveCharacter();
    Task showMap(std::vector<int> kinds, std::vector<std::shared_ptr<render::Sprite>> icons);
    void placeCharacter(int square, bool glide);
    SequenceId move_ = 0, map_ = 0;
};

}  // namespace ostrel
