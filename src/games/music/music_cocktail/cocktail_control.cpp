/*
 * Runs the variant in which three songs play forwards together from their start, with no wheel and
 * no time limit. LetStartANewGame resets the game and calls newRound, which draws the songs, mixes
 * the options and starts the sound; three marks and a submit start the reveal, and that leads to
 * the next round or to gameOver. currentState decides what a click may do: marks, submit and pause
 * need Playing, and resume needs Paused.
 */
#include "games/music/music_cocktail/cocktail_control.h"

#include <algorithm>

#include "core/ads/ads_network.h"
#include "core/endgame/end_game.h"
#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "games/music/frame/quiz_scene_kit.h"
#include "games/music/frame/song_playback.h"
#include "platform/ui/rect_transform.h"

namespace ostrel {

namespace {
constexpr float kDotSize = 15, kShownDotSize = 20;
constexpr float kVolume = 0.4f;
}  // namespace

const char* nameOf(CKState s) {
    switch (s) {
        case CKState::Idle: return "Idle";
        case CKState::Playing: return "Playing";
        case CKState::Paused: return "Paused";
        case CKState::Checking: return "Checking";
        case CKState::Over: return "Over";
    }
    return "?";
}

void Cocktail::awake() {
    onMessage("clickResume", [this](const MessageArg&) { clickResume(); });
}

void Cocktail::start() {
    for (auto& src : mPlayers)
        if (src) src->setVolume(kVolume);
    for (auto* p : {playUI.get(), pause.get(), youWin.get()})
        if (p) p->setActive(false);
    others_.reserve(tempSave::kSongCount);
}

void Cocktail::LetStartANewGame() {
    stopSequence(sequence_);
    music::clearEndPanel(youWin.get());
    for (auto* p : {pause.get(), otherPregame.get()})
        if (p) p->setActive(false);
    // Each game gets its own shuffle, so a song of the last game can come up again at once.
    order.reset(tempSave::kSongCount);
    theScore = 0;
    if (scoreDisplay) scoreDisplay->text = "0";
    lifeCount = kLives;
    // Without this, gameOver() would return at once in a game that follows a finished one.
    gameOverStarted_ = false;
    cocktail::showHearts(hearts, lifeCount);
    if (playUI) playUI->setActive(true);
    newRound();
}

void Cocktail::newRound() {
    const int n = optionCount();
    for (int k = 0; k < cocktail::kPlaying; ++k) {
        playing[k] = order.next();
        clips_[k] = MyUtils::ASongFromResource(playing[k]);
    }
    // The others' first titles fill the options left over.
    cocktail::decoysFor(playing, tempSave::kSongCount, others_);
    // opIDs takes the current option count here, before the mix; a place still at -1 afterwards
    // gets an empty title.
    opIDs.assign(static_cast<size_t>(n), -1);
    cocktail::mixOptions(playing, others_, opIDs, correctPicks);
    picked.assign(static_cast<size_t>(n), false);
    pickCount = 0;
    for (int i = 0; i < n; ++i) {
        const int id = opIDs[i];
        if (sTxts[i]) sTxts[i]->text = id >= 0 && id < tempSave::kSongCount ? tempSave::SongList[id] : "";
        colourOption(i, aColor[0]);
        setDot(i, kDotSize, 0, aColor[0]);
        if (tickDot[i]) tickDot[i]->gameObject().setActive(false);
    }
    if (btnPlay) btnPlay->setActive(true);
    if (btnSubmit) btnSubmit->setActive(false);
    if (stChecking) stChecking->setActive(false);
    currentState = CKState::Playing;
    playAll();
}

// A new round, the play button and resume all come here, and each time the songs start again from
// their beginning.
void Cocktail::playAll() {
    for (size_t k = 0; k < mPlayers.size() && k < clips_.size(); ++k) playClipAt(mPlayers[k].get(), clips_[k], 0, 1);
}

void Cocktail::stopAll() {
    for (auto& src : mPlayers)
        if (src) src->stop();
}

void Cocktail::clickPlayStart() {
    if (currentState == CKState::Playing) playAll();
}

void Cocktail::userPickASong(int i) {
    if (currentState != CKState::Playing || i < 0 || i >= optionCount()) return;
    if (picked[i]) {
        picked[i] = false;
        --pickCount;
        if (tickDot[i]) tickDot[i]->gameObject().setActive(false);
        // Play is shown below three marks and submit at three, so taking one off swaps the buttons
        // back.
        if (btnSubmit) btnSubmit->setActive(false);
        if (btnPlay) btnPlay->setActive(true);
        return;
    }
    // A fourth mark is ignored until another is taken off.
    if (pickCount >= cocktail::kPlaying) return;
    picked[i] = true;
    ++pickCount;
    setDot(i, kDotSize, 0, aColor[1]);
    if (tickDot[i]) tickDot[i]->gameObject().setActive(true);
    if (pickCount == cocktail::kPlaying) {
        if (btnPlay) btnPlay->setActive(false);
        if (btnSubmit) btnSubmit->setActive(true);
    }
}

// One submit a round.
void Cocktail::clickPlaySubmit() {
    if (currentState != CKState::Playing || pickCount < cocktail::kPlaying) return;
    // Leaving Playing before the sequence starts shuts out marks, pause and a second submit during
    // the reveal.
    currentState = CKState::Checking;
    if (btnSubmit) btnSubmit->setActive(false);
    stopAll();
    if (stChecking) stChecking->setActive(true);
    sequence_ = startSequence(reveal());
}

// Shows the options one after another with their dots, whether marked or not. A marked playing
// song adds a point and a marked decoy takes a life, so three marked decoys use up all the lives
// of a fresh game in one round.
Task Cocktail::reveal() {
    co_await wait(0.7f);
    for (int i = 0; i < optionCount(); ++i) {
        const bool isPlaying = std::find(correctPicks.begin(), correctPicks.end(), i) != correctPicks.end();
        if (tickDot[i]) tickDot[i]->gameObject().setActive(true);
        if (isPlaying) {
            colourOption(i, aColor[2]);
            // Icon 1 goes with a marked playing song, 2 with a marked decoy, and 0 with an option
            // left unmarked.
            setDot(i, kShownDotSize, picked[i] ? 1 : 0, aColor[2]);
            if (picked[i]) {
                ++theScore;
                if (scoreDisplay) scoreDisplay->text = std::to_string(theScore);
            }
            // opIDs gives the song of this option, which need not be the one the first source
            // played in the round.
            if (!mPlayers.empty()) playClipAt(mPlayers[0].get(), MyUtils::ASongFromResource(opIDs[i]), 0, 1);
            co_await wait(kRevealSong);
            stopAll();
            continue;
        }
        colourOption(i, aColor[3]);
        setDot(i, kShownDotSize, 0, aColor[3]);
        if (picked[i]) {
            setDot(i, kShownDotSize, 2, aColor[3]);
            --lifeCount;
            cocktail::showHearts(hearts, lifeCount);
            if (sfxPlayer && soundFX[1]) sfxPlayer->playOneShot(soundFX[1]);
        }
        co_await wait(0.6f);
        // Checked after each decoy, so the game ends at the one that took the last life and the
        // later options are not revealed.
        if (lifeCount <= 0) {
            co_await gameOver();
            co_return;
        }
        co_await wait(0.6f);
    }
    if (lifeCount <= 0)
        co_await gameOver();
    else
        newRound();
}

Task Cocktail::gameOver() {
    // Lets the end run once per game; a further call leaves the score and the panel alone.
    if (gameOverStarted_) co_return;
    gameOverStarted_ = true;
    currentState = CKState::Over;
    stopAll();
    if (playUI) playUI->setActive(false);
    co_await wait(0.5f);
    // The score is handed over while the panel is still hidden, and a panel without an EndGame is
    // shown all the same.
    if (auto* end = youWin ? youWin->get<EndGame>() : nullptr) end->showTheOver(theScore);
    if (youWin) youWin->setActive(true);
}

// The marks outlast a pause, since neither this nor clickResume touches picked or pickCount.
void Cocktail::clickPause() {
    if (currentState != CKState::Playing) return;
    currentState = CKState::Paused;
    stopAll();
    if (playUI) playUI->setActive(false);
    if (pause) pause->setActive(true);
    if (auto* ads = AdsNetwork::find()) ads->callShowAd(0);
}

void Cocktail::clickResume() {
    if (currentState != CKState::Paused) return;
    currentState = CKState::Playing;
    if (pause) pause->setActive(false);
    if (playUI) playUI->setActive(true);
    // The songs start over here and do not go on from where the pause cut them off.
    playAll();
}

// Sets the look but not the visibility of the dot, which callers switch themselves. icon must be a
// valid place in iconForTick, and the mark is set even when the option has no dot.
void Cocktail::setDot(int i, float size, int icon, Color c) {
    if (ui::Image* dot = tickDot[i].get()) {
        dot->color = c;
        ui::rectOf(&dot->gameObject())->setSize({size, size});
    }
    if (ui::Text* mark = tickMark[i].get()) mark->text = iconForTick[static_cast<size_t>(icon)];
}

void Cocktail::colourOption(int i, Color c) {
    if (decorCirlce[i]) decorCirlce[i]->color = c;
    if (decorLines[i]) decorLines[i]->color = c;
}

}  // namespace ostrel
