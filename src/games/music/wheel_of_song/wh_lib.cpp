#include "games/music/wheel_of_song/wh_lib.h"

#include <algorithm>

#include "core/save/temp_save.h"
#include "games/music/frame/song_playback.h"
#include "platform/engine/random.h"

namespace ostrel {

void WHLib::callSetUp() { order.reset(tempSave::kSongCount); }

void WHLib::callPrepNext() {
    SongQuestion q = askSongQuestion(order, *optionsManager);
    correctChoice = q.correct;
    askedSong = q.song;
    song_ = q.clip;
    // The panel takes its tap as soon as it is seen: after the listening.
    optionsManager->canClick = true;
    if (answers) answers->setActive(false);
    if (listenning) listenning->setActive(false);
    listened = false;
    mPlaying = false;
}

void WHLib::callShowListen(int sc) {
    playTime = float(sc);
    if (txtPrepListen) txtPrepListen->text = "you have " + std::to_string(sc) + " seconds to listen.\nBe ready";
    if (plButton) plButton->fillAmount = 1;
    if (plButtonButton) plButtonButton->interactable = true;
    if (plButton) plButton->gameObject().setActive(true);
    if (listenning) listenning->setActive(true);
    if (answers) answers->setActive(false);
}

void WHLib::callToPlay() {
    if (listened || mPlaying || playTime <= 0) return;
    listened = true;
    endTimePlay = Time::time() + playTime;
    if (plButtonButton) plButtonButton->interactable = false;
    // A start in the song's opening that leaves the whole listening inside
    // it; a listening longer than the opening starts at 0.
    startedAt = Random::range(0.f, std::max(0.f, kOpening - playTime));
    playClipAt(mPlayer.get(), song_, startedAt, 1);
    mPlaying = true;
}

void WHLib::update() {
    if (!mPlaying) return;
    double now = Time::time();
    if (plButton) plButton->fillAmount = float(std::max(0.0, (endTimePlay - now) / playTime));
    if (now <= endTimePlay) return;
    if (mPlayer) mPlayer->stop();
    mPlaying = false;
    startSequence(showAnswers());
}

Task WHLib::showAnswers() {
    co_await wait(0.4f);
    if (listenning) listenning->setActive(false);
    if (answers) answers->setActive(true);
}

}  // namespace ostrel
