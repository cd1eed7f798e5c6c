/*
 * Asks for the title of a song played forwards or backwards. CallTheQuestion finds the next song
 * with a clip, opens the shared display and starts the music; a tap or the time-up stops the music
 * and leads to a result for the match. The order and the loader are set up once and kept for later
 * questions.
 */
#include "games/music/song_marathon/mtm_song.h"

#include "core/save/temp_save.h"
#include "games/music/frame/song_playback.h"
#include "games/music/song_marathon/mtm_control.h"

namespace ostrel {

void MTMSong::awake() {
    onMessage(TimerControl::kTimeUpMessage, [this](const MessageArg&) { onTimeUp(); });
}

void MTMSong::CallTheQuestion(bool sNormal) {
    display.canTapAnswer = false;
    if (!prepared_) {
        order.reset(tempSave::kSongCount);
        // A loader set beforehand is kept.
        if (!loadSong) loadSong = packagedSongs();
        prepared_ = true;
    }
    imSongNormal = sNormal;
    // The song at the position, passing over songs whose clip is missing
    // (they could never be heard, so they could never be answered).
    std::shared_ptr<audio::Clip> clip;
    // At most one pass through the order, so the search ends even when no clip loads; the question
    // then opens in silence.
    for (int tries = 0; tries < order.size() && !clip; ++tries) {
        if (order.qCount >= order.size()) order.qCount = 0;
        askedSong = order.rdArray[std::size_t(order.qCount)];
        clip = loadSong(askedSong);
        if (!clip) ++order.qCount;
    }
    const auto& titles = songTitles();
    display.nameCorrect = askedSong >= 0 && askedSong < int(titles.size()) ? titles[std::size_t(askedSong)] : "";
    int right = 0;
    // The place returned in right is not used, since take compares the texts.
    display.ask(gameObject(), songOptions(display.nameCorrect, titles, display.optionCount(), right));
    if (clip) playClipAt(mPlayer.get(), clip, sNormal ? 0.0 : kBackwardsFrom, sNormal ? 1.f : -1.f);
}

void MTMSong::UserAnwer(int uPick) {
    bool right = false;
    if (!display.take(uPick, right)) return;
    if (mPlayer) mPlayer->stop();
    // Moves on after an accepted tap, so a song that timed out is asked again.
    ++order.qCount;
    reveal_ = startSequence(display.reveal(uPick, right));
}

void MTMSong::onTimeUp() {
    if (!display.canTapAnswer) return;
    if (mPlayer) mPlayer->stop();
    display.closeOnTimeUp();
    if (MTMControl* c = display.theControl.get()) c->PlayerAnswerMiniGame(false);
}

}  // namespace ostrel
