#include "games/music/double_play/dpl_song_stage.h"

#include "core/save/randomize_global.h"
#include "core/save/temp_save.h"
#include "games/music/double_play/dpl_text.h"
#include "games/music/frame/song_playback.h"

namespace ostrel::DoublePlay {

const std::shared_ptr<audio::Clip>& DPLSSong::clipOf(int song) {
    auto& c = clips_[song];
    if (!c && loader) c = loader(song);
    return c;
}

void DPLSSong::MakeAQuestion() {
    if (order.size() == 0) {
        order.reset(tempSave::kSongCount);
        clips_.assign(tempSave::kSongCount, nullptr);
        others_ = RandomizeGlobal::CreatAnSimpleIntArray(tempSave::kSongCount);
    }
    if (mPlayer) mPlayer->stop();
    // A song without a clip cannot be heard: the next of the order is asked.
    askedSong = order.next();
    for (int tries = 1; tries < order.size() && !clipOf(askedSong); ++tries) askedSong = order.next();

    // The asked title at a place drawn over the four, the others the first
    // titles of the shuffled table (the app's shuffle moves every element,
    // so "asked first, then shuffled" would never show it first).
    RandomizeGlobal::ShuffleInt(others_);
    rightPos = Random::range(0, kOptions);
    size_t next = 0;
    for (int i = 0; i < kOptions; ++i) {
        int song = askedSong;
        if (i != rightPos) {
            while (others_[next] == askedSong) ++next;
            song = others_[next++];
        }
        composeText(titleTexts[i].get(), tempSave::SongList[song]);
    }
    playClipAt(mPlayer.get(), clipOf(askedSong), 0, 1);
}

void DPLSSong::UserAnswer(int pid) {
    StopPlay();
    if (DPLGame* g = myManager.get()) pid == rightPos ? g->WhenSuccess() : g->WhenFail();
}

void DPLSSong::StopPlay() {
    if (mPlayer) mPlayer->stop();
}

}  // namespace ostrel::DoublePlay
