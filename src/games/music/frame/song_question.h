// How the song quizzes ask a question: a play order over the song table
// (shuffled once), the next song of it, its clip, and options that hold the
// asked title once, at a place drawn uniformly over all options.
//
//   SongOrder order;                     // rdArray + qCount
//   order.reset(tempSave::kSongCount);   // when the scene starts
//   SongQuestion q = askSongQuestion(order, *answers);  // SetUpAnswers done
//   if (q.clip) playClipAt(*player, q.clip, 0, 1);
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/clip.h"

namespace ostrel {

class AnsOptions;

// The play order of a quiz: a shuffled list of song indices and the place
// of the next song in it. It wraps to its start without a new shuffle.
struct SongOrder {
    std::vector<int> rdArray;
    int qCount = 0;

    void reset(int songCount);  // a fresh shuffle, from its start
    int next();                 // the next song index (-1 when empty), qCount + 1
    int size() const { return static_cast<int>(rdArray.size()); }
};

struct SongQuestion {
    int song = -1;                      // index into the song table
    std::shared_ptr<audio::Clip> clip;  // null only when no song of the order has one
    int correct = 0;                    // index of the right option
    std::vector<std::string> options;
};

using SongLoader = std::function<std::shared_ptr<audio::Clip>(int song)>;
// MyUtils::ASongFromResource.
SongLoader packagedSongs();

// Options for an asked title: `count` titles, the asked one at a place drawn
// uniformly, the others the first of the table's other titles, shuffled.
// Fewer titles than options leave the last options empty.
std::vector<std::string> songOptions(const std::string& asked, const std::vector<std::string>& titles, int count,
                                     int& rightIndex);

// The next song of the order with a clip (a song whose clip is missing is
// passed over for the next one), its options, and the panel set up with
// them (not opened: the quiz sets canClick).
SongQuestion askSongQuestion(SongOrder& order, AnsOptions& panel, const SongLoader& load = packagedSongs());
// The same without a panel, for games with their own option widgets.
SongQuestion makeSongQuestion(SongOrder& order, int optionCount, const SongLoader& load = packagedSongs());

// The song table (tempSave::SongList) as a list.
const std::vector<std::string>& songTitles();

}  // namespace ostrel
