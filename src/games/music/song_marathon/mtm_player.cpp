/*
 * Moves one player's character along the board and keeps that player's progress. The match calls
 * in to reset, show the board, move or send back; the player calls out when an avatar is chosen, a
 * move has ended or the goal is reached. Progress is a square index, and placeCharacter turns it
 * into a position on screen. Moving and showing the board are separate sequences, so either can be
 * stopped alone.
 */
#include "games/music/song_marathon/mtm_player.h"

#include "games/music/song_marathon/mtm_control.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

namespace ostrel {

namespace {
constexpr float kBeforeStep = 0.3f, kAfterStep = 0.3f, kBeforeChallenge = 0.6f;
// The character stands a little above its square's centre.
constexpr Vec2 kStandOffset{0, 10};
}  // namespace

void MTMPlayer::CallTheNewGame() {
    // Both sequences stop before the reset, since a move still running would go on adding squares
    // to the cleared progress.
    stopSequence(move_);
    stopSequence(map_);
    currentProgress = lastProgress = moveLeft = 0;
    avatarPicked = -1;
    if (ctnWaiting) ctnWaiting->setActive(false);
    if (ctnMap) ctnMap->setActive(false);
    if (ctnPick) ctnPick->setActive(true);
    placeCharacter(0, false);
    for (auto& icon : mapGameIcon)
        if (icon) icon->gameObject().setActive(false);
}

void MTMPlayer::UserPickAvatar(int aid) {
    // One choice a match: the second tap of the same player counts for nothing.
    if (avatarPicked >= 0 || aid < 0 || aid >= int(avatars.size())) return;
    avatarPicked = aid;
    if (ui::Image* c = character.get()) c->sprite = avatars[std::size_t(aid)];
    if (ctnPick) ctnPick->setActive(false);
    if (ctnWaiting) ctnWaiting->setActive(true);
    // Reported last: the second player's pick starts the boards, and showMap then hides the
    // waiting panel switched on just above.
    if (MTMControl* c = theControl.get()) c->APlayerPickedAvatar();
}

void MTMPlayer::CallThemToShowMap(const std::vector<int>& kinds,
                                  const std::vector<std::shared_ptr<render::Sprite>>& icons) {
    stopSequence(map_);
    map_ = startSequence(showMap(kinds, icons));
}

// Takes its lists by value, because the sequence reads them after its waits, when the caller's
// references may no longer hold.
Task MTMPlayer::showMap(std::vector<int> kinds, std::vector<std::shared_ptr<render::Sprite>> icons) {
    if (ctnWaiting) ctnWaiting->setActive(false);
    co_await wait(kBoardAfter);
    if (ctnMap) ctnMap->setActive(true);
    placeCharacter(currentProgress, false);
    co_await wait(kIconsAfter);
    for (int i = 0; i < int(mapGameIcon.size()) && i < int(kinds.size()); ++i) {
        ui::Image* icon = mapGameIcon[std::size_t(i)].get();
        const int kind = kinds[std::size_t(i)];
        if (!icon) continue;
        // Kind 0 has no icon, and a kind without a sprite is hidden too, so such a square looks
        // empty.
        const bool shows = kind > 0 && kind < int(icons.size()) && icons[std::size_t(kind)];
        if (shows) icon->sprite = icons[std::size_t(kind)];
        icon->gameObject().setActive(shows);
    }
}

void MTMPlayer::CallToMove(int steps) {
    // Nothing is reported to the match in this case, so a caller that waits for the move must pass
    // at least 1.
    if (steps <= 0) return;
    stopSequence(move_);
    // Kept for YouHaveToGoBack, which returns here after a wrong or late answer.
    lastProgress = currentProgress;
    moveLeft = steps;
    move_ = startSequence(RunMoveCharacter());
}

void MTMPlayer::IHaveJustSpin(int res) { CallToMove(res); }

Task MTMPlayer::RunMoveCharacter() {
    while (moveLeft > 0) {
        co_await wait(kBeforeStep);
        ++currentProgress;
        --moveLeft;
        placeCharacter(currentProgress, true);
        if (stepSound && stepClip) stepSound->playOneShot(stepClip);
        // The wait covers the whole glide plus 0.3 seconds, so one step comes to rest before the
        // next begins.
        co_await wait(moveDura + kAfterStep);
        // The goal ends the match at once, whatever the card said.
        if (atGoal()) {
            // From square 11 with a 5, the character goes to 12 and 13 and the remaining 3 are
            // dropped. Returning here also skips the challenge check.
            moveLeft = 0;
            if (MTMControl* c = theControl.get()) c->RunEndGame();
            co_return;
        }
    }
    co_await wait(kBeforeChallenge);
    if (MTMControl* c = theControl.get()) c->CheckQuestionAtStep(currentProgress);
}

void MTMPlayer::YouHaveToGoBack(bool toMoveStart) {
    stopSequence(move_);
    moveLeft = 0;
    // A single step back stops at the start square, never below 0.
    currentProgress = toMoveStart ? lastProgress : std::max(0, currentProgress - 1);
    placeCharacter(currentProgress, true);
}

void MTMPlayer::placeCharacter(int square, bool glide) {
    ui::Image* c = character.get();
    // A missing character or square leaves the picture where it is; the progress is counted
    // separately.
    if (!c || square < 0 || square >= int(mapSteps.size()) || !mapSteps[std::size_t(square)]) return;
    ui::RectTransform* rt = ui::rectOf(&c->gameObject());
    const Vec2 target = ui::rectOf(mapSteps[std::size_t(square)].get())->anchoredPosition + kStandOffset;
    // An earlier glide would otherwise keep pulling the character towards its old target.
    tween::kill(&c->gameObject());
    if (glide)
        tween::to(&c->gameObject(), moveDura, [rt] { return rt->anchoredPosition; }, [rt](Vec2 v) { rt->setPosition(v); },
                  target);
    else
        rt->setPosition(target);
}

}  // namespace ostrel
