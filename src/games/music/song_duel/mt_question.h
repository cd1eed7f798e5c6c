// The songs of a duel: a play order over the song table (shuffled once when
// the scene starts) and, for each question, the asked song with its clip
// and four titles holding it once.
#pragma once
#include "games/music/frame/song_question.h"
#include "platform/engine/engine.h"

namespace ostrel {

class MT_Question : public Behaviour<MT_Question, "MT_Question"> {
public:
    static constexpr int kOptions = 4;

    SongOrder order;  // mArray and mCount
    int crChoice = 0;  // the right option of the last question
    int askedSong = -1;
    SongLoader loader = packagedSongs();

    void PrepareOrder();
    // The next song that has a clip (one whose clip is missing is passed
    // over), its clip and its options.
    SongQuestion CallCreate();

    template <class F>
    void fields(F& f) {
        f.field("mCount", order.qCount);
        f.field("crChoice", crChoice);
        f.field("askedSong", askedSong);
    }
};

}  // namespace ostrel
