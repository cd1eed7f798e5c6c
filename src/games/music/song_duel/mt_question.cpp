/*
 * Draws each duel question from the prepared order and keeps its right option and song for the
 * inspected fields.
 */
#include "games/music/song_duel/mt_question.h"

#include "core/save/temp_save.h"

namespace ostrel {

void MT_Question::PrepareOrder() { order.reset(tempSave::kSongCount); }

SongQuestion MT_Question::CallCreate() {
    SongQuestion q = makeSongQuestion(order, kOptions, loader);
    crChoice = q.correct;
    askedSong = q.song;
    return q;
}

}  // namespace ostrel
