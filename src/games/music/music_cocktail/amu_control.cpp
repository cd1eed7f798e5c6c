/*
 * Runs the wheel game as a chain of states: a spin result leads to the preparation, the play click
 * starts three songs backwards, three marks and a submit lead to the reveal, and that ends in a
 * new round or in the end panel. The play, mark and submit clicks are let through by currentState,
 * canPlay and canPick. The timed steps are coroutines started through sequence_, which a replay
 * stops before it resets the game. update() runs the listening clock.
 */
#include "games/music/music_cocktail/amu_control.h"

#include <algorithm>

#include "core/endgame/end_game.h"
#include "core/save/my_utils.h"
#include "core/save/randomize_global.h"
#include "core/save/temp_save.h"
#include "games/music/frame/quiz_scene_kit.h"
#include "games/music/frame/song_playback.h"
#include "platform/engine/clock.h"
#include "platform/tween/tween.h"

namespace ostrel {

namespace {
constexpr float kVolume = 0.4f;
constexpr float kRevealStep = 0.4f;
constexpr float kRevealTween = 0.6f;
constexpr float kRevealSong = 2.0f;
}  // namespace

const char* nameOf(AMUState s) {
    switch (s) {
        case AMUState::Pregame: return "Pregame";
        case AMUState::Wheel: return "Wheel";
        case AMUState::Preparing: return "Preparing";
        case AMUState::Ready: return "Ready";
        case AMUState::Listening: return "Listening";
        case AMUState::Marking: return "Marking";
        case AMUState::Checking: return "Checking";
        case AMUState::Over: return "Over";
    }
    return "?";
}

void AMUControl::start() {
    ResetgameStats();
    AllCTNToBeHiden();
    if (pregame) pregame->setActive(true);
}

// Runs again on a replay: the numbers go back to their start, while made_ keeps the rest from
// running twice, which would add three more sources.
void AMUControl::ResetgameStats() {
    roundCount = 0;
    lifeCount = kLives;
    theScore = 0;
    showScore();
    if (made_) return;
    // Once in the scene: the three sources and the song order, which go on
    // from game to game.
    made_ = true;
    for (int i = 0; i < cocktail::kPlaying; ++i) {
        auto* src = gameObject().add<audio::AudioSource>();
        src->setVolume(kVolume);
        src->playOnAwake = false;
        mPlayers.push_back(src);
        if (disc) disc->sources.push_back(src);
    }
    rdArray = RandomizeGlobal::CreatAnSimpleIntArray(tempSave::kSongCount);
    RandomizeGlobal::ShuffleInt(rdArray);
    libCount = 0;
    decoys_.reserve(tempSave::kSongCount);
}

void AMUControl::AllCTNToBeHiden() {
    for (auto* p : {pregame.get(), playUI.get(), over.get(), ctnWheel.get(), ctnCocktail.get(), cocktailPlay.get()})
        if (p) p->setActive(false);
}

void AMUControl::StartANewRound() {
    stopSequence(sequence_);
    stopSongs();
    AllCTNToBeHiden();
    canPlay = canPick = false;
    if (playUI) playUI->setActive(true);
    if (ctnWheel) ctnWheel->setActive(true);  // shown again, the wheel takes a new spin
    if (roundDisplay) roundDisplay->text = "ROUND " + std::to_string(roundCount + 1);
    cocktail::showHearts(hearts, lifeCount);
    if (heartGroup) heartGroup->setActive(true);
    currentState = AMUState::Wheel;
}

// One result a round: a second one (or one after the round moved on)
// prepares nothing.
void AMUControl::resOfSpin(int sc) {
    if (currentState != AMUState::Wheel) return;
    // The state moves on before the sequence starts, so a second result is turned away during its
    // opening wait too.
    currentState = AMUState::Preparing;
    sequence_ = startSequence(passTheWheelRes(sc));
}

Task AMUControl::passTheWheelRes(int sc) {
    co_await wait(0.5f);
    duraForListenning = sc;
    if (ctnWheel) ctnWheel->setActive(false);
    co_await PrepareTheCocktail();
}

Task AMUControl::PrepareTheCocktail() {
    canPick = false;
    cocktailIsPlaying = false;
    if (heartGroup) heartGroup->setActive(false);
    if (ltInfo) {
        ltInfo->text = "you have " + std::to_string(duraForListenning) +
                       " seconds to listen\n3 songs play reverse at the same time";
        ltInfo->gameObject().setActive(true);
    }
    const int songs = static_cast<int>(rdArray.size());
    // The order starts over when three or fewer songs are left: with 10 songs the rounds begin at
    // 0, 3, 6 and then 0 again.
    if (libCount + cocktail::kPlaying >= songs) libCount = 0;
    for (int k = 0; k < cocktail::kPlaying; ++k) playing[k] = rdArray[(libCount + k) % std::max(songs, 1)];
    libCount += cocktail::kPlaying;
    // The decoys depend on the songs just chosen, and the mix needs both; it fills opIDs with the
    // song of each option and correctPicks with the places of the playing ones.
    cocktail::decoysFor(playing, songs, decoys_);
    cocktail::mixOptions(playing, decoys_, opIDs, correctPicks);
    for (int k = 0; k < cocktail::kPlaying; ++k)
        if (k < static_cast<int>(mPlayers.size()) && mPlayers[k]) {
            clips_[k] = MyUtils::ASongFromResource(playing[k]);
            mPlayers[k]->stop();
            mPlayers[k]->setClip(clips_[k]);
        }
    for (int i = 0; i < kOptions; ++i) {
        // Fades from the last reveal are killed first, since one still running would overwrite the
        // colour painted below.
        for (ui::Image* img : {opBacks[i].get(), opLine[i].get()})
            if (img) tween::kill(&img->gameObject());
        paint(i, aColor[0]);
        const int id = opIDs[i];
        if (opNames[i]) opNames[i]->text = id >= 0 && id < tempSave::kSongCount ? tempSave::SongList[id] : "";
    }
    showListenBar(false);
    co_await endOfFrame();
    if (ctnCocktail) ctnCocktail->setActive(true);
    picked.fill(false);
    pickCount = 0;
    ShowCocktailStatus(0);
    // Opened last, when titles, marks and buttons are in place, so play cannot start on a
    // half-built round.
    canPlay = true;
    currentState = AMUState::Ready;
}

void AMUControl::ClickPlayCocktail() {
    if (!canPlay || currentState != AMUState::Ready) return;
    canPlay = false;
    // playClipAt clamps the start to the clip, so a song of 7 seconds plays back from its end.
    for (size_t k = 0; k < mPlayers.size() && k < clips_.size(); ++k)
        playClipAt(mPlayers[k].get(), clips_[k], kBackwardsFrom, -1);
    cocktailIsPlaying = true;
    endOfListenTime = Time::time() + duraForListenning;
    canPick = true;
    cocktail::showHearts(hearts, lifeCount);
    if (heartGroup) heartGroup->setActive(true);
    if (ltInfo) ltInfo->gameObject().setActive(false);
    showListenBar(true);
    ShowCocktailStatus(-1);
    currentState = AMUState::Listening;
}

void AMUControl::update() {
    if (!cocktailIsPlaying) return;
    const double now = Time::time();
    // The bar shows the share of time left, 0.25 with 3 of 12 seconds to go; a duration of 0 is
    // kept out of the division.
    if (listenBar && duraForListenning > 0)
        listenBar->fillAmount = float(std::clamp((endOfListenTime - now) / duraForListenning, 0.0, 1.0));
    if (now <= endOfListenTime) return;
    // This clears cocktailIsPlaying, so the time runs out once per listening and later frames
    // return early.
    stopSongs();
    if (currentState == AMUState::Listening) currentState = AMUState::Marking;  // picking stays allowed
}

void AMUControl::showListenBar(bool on) {
    if (!listenBar) return;
    listenBar->fillAmount = 1;
    if (GameObject* back = listenBar->gameObject().parent()) back->setActive(on);
}

void AMUControl::stopSongs() {
    if (cocktailIsPlaying) showListenBar(false);
    cocktailIsPlaying = false;
    for (auto& src : mPlayers) {
        if (!src) continue;
        // After the backwards play the source is left at the start with normal pitch, ready for a
        // song to play forwards.
        src->stop();
        src->setTime(0);
        src->setPitch(1);
    }
}

void AMUControl::UserPick(int upk) {
    if (!canPick || upk < 0 || upk >= kOptions) return;
    if (picked[upk]) {
        picked[upk] = false;
        --pickCount;
        paint(upk, aColor[0]);
        // Taking a mark off leaves fewer than three, so submit goes away.
        if (stSubmit) stSubmit->setActive(false);
        return;
    }
    if (pickCount >= cocktail::kPlaying) return;
    picked[upk] = true;
    ++pickCount;
    paint(upk, aColor[1]);
    if (pickCount == cocktail::kPlaying) ShowCocktailStatus(1);
}

// One submit a round: a second one (a double tap) reveals nothing more.
void AMUControl::ClickSubmit() {
    // Submitting is allowed while the songs still play, so the player need not wait for the time
    // to run out.
    if (!canPick || pickCount < cocktail::kPlaying ||
        (currentState != AMUState::Listening && currentState != AMUState::Marking))
        return;
    canPick = false;
    stopSongs();
    ShowCocktailStatus(2);
    currentState = AMUState::Checking;
    sequence_ = startSequence(CheckTheCocktail());
}

// Goes through the options in order and settles each mark as its option is revealed. Marks on two
// playing songs and one decoy give two points and cost one life; a playing song left unmarked
// costs nothing.
Task AMUControl::CheckTheCocktail() {
    co_await wait(0.5f);
    for (int i = 0; i < kOptions; ++i) {
        if (opLine[i]) opLine[i]->color = aColor[4];
        co_await wait(kRevealStep);
        const bool isPlaying = std::find(correctPicks.begin(), correctPicks.end(), i) != correctPicks.end();
        if (isPlaying) {
            tweenTo(i, aColor[2], kRevealTween);
            if (picked[i]) {
                ++theScore;
                showScore();
            }
            if (!mPlayers.empty() && mPlayers[0])
                playClipAt(mPlayers[0].get(), MyUtils::ASongFromResource(opIDs[i]), 0, 1);
            co_await wait(kRevealSong);
            if (!mPlayers.empty() && mPlayers[0]) mPlayers[0]->stop();
            continue;
        }
        tweenTo(i, aColor[3], kRevealTween);
        if (picked[i]) {
            --lifeCount;
            cocktail::showHearts(hearts, lifeCount);
        }
        co_await wait(kRevealStep);
        // Lives fall in this branch alone, so the check sits here. When it ends the game, the
        // options after this one stay unrevealed and their marks score nothing.
        if (lifeCount <= 0) {
            co_await MakeGameOver();
            co_return;
        }
    }
    // Counted after a reveal with lives left, so the round that ends the game is not included.
    ++roundCount;
    StartANewRound();
}

Task AMUControl::MakeGameOver() {
    currentState = AMUState::Over;
    stopSongs();
    co_await wait(0.5f);
    AllCTNToBeHiden();
    if (auto* end = over ? over->get<EndGame>() : nullptr) end->showTheOver(theScore);
    if (over) over->setActive(true);
}

// Goes straight to the wheel without the instructions; the song order continues where the last
// game left it.
void AMUControl::ClickReplay() {
    stopSequence(sequence_);
    music::clearEndPanel(over.get());
    ResetgameStats();
    StartANewRound();
}

// At most one of the three is shown: 0 is play, 1 submit, 2 checking, and another value such as -1
// hides them all.
void AMUControl::ShowCocktailStatus(int cStt) {
    if (btnPlay) btnPlay->setActive(cStt == 0);
    if (stSubmit) stSubmit->setActive(cStt == 1);
    if (stChecking) stChecking->setActive(cStt == 2);
}

void AMUControl::paint(int option, Color c) {
    if (opBacks[option]) opBacks[option]->color = c;
    if (opLine[option]) opLine[option]->color = c;
}

void AMUControl::tweenTo(int option, Color c, float seconds) {
    for (ui::Image* img : {opBacks[option].get(), opLine[option].get()}) {
        if (!img) continue;
        // The fade is tied to the image's object, which is how PrepareTheCocktail can kill it.
        tween::color(&img->gameObject(), seconds, [img] { return img->color; }, [img](Color v) { img->color = v; }, c);
    }
}

void AMUControl::showScore() {
    if (scoreDisplay) scoreDisplay->text = std::to_string(theScore);
}

}  // namespace ostrel
