/*
 * Turns a shuffled song order into quiz questions: a song that can be heard, its clip, and a list
 * of titles with the right one at a known place. askSongQuestion goes through makeSongQuestion,
 * which steps the order, loads the clip and has songOptions lay out the titles, and then hands the
 * result to the panel. The order must be reset before the first question, since an empty one gives
 * song -1 and no clip.
 */
#include "games/music/frame/song_question.h"

#include <algorithm>

#include "core/save/my_utils.h"
#include "core/save/randomize_global.h"
#include "core/save/temp_save.h"
#include "games/music/frame/ans_options.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace ostrel {

void SongOrder::reset(int songCount) {
    rdArray = RandomizeGlobal::CreatAnSimpleIntArray(std::max(songCount, 0));
    RandomizeGlobal::ShuffleInt(rdArray);
    qCount = 0;
}

int SongOrder::next() {
    if (rdArray.empty()) return -1;
    // The wrap comes before the read, so with three songs the places run 0, 1, 2, 0.
    if (qCount >= size() || qCount < 0) qCount = 0;
    return rdArray[qCount++];
}

SongLoader packagedSongs() {
    return [](int song) { return MyUtils::ASongFromResource(song); };
}

const std::vector<std::string>& songTitles() {
    static std::vector<std::string> titles;
    // Refilled on each call, so a reference from an earlier call sees the new contents.
    titles.assign(tempSave::SongList.begin(), tempSave::SongList.end());
    return titles;
}

std::vector<std::string> songOptions(const std::string& asked, const std::vector<std::string>& titles, int count,
                                     int& rightIndex) {
    count = std::max(count, 1);
    std::vector<std::string> others;
    // Titles equal to the asked one are left out, repeated ones too, so it cannot turn up as a
    // wrong option.
    for (const auto& t : titles)
        if (t != asked) others.push_back(t);
    RandomizeGlobal::shuffleStringArray(others);
    // The shuffle moves every element, so a shuffled "asked title first"
    // list never shows it first: the right place is drawn on its own.
    rightIndex = Random::range(0, count);
    std::vector<std::string> options;
    options.reserve(count);
    size_t other = 0;
    // With count 4, rightIndex 2 and two other titles this gives other, other, asked, empty.
    for (int i = 0; i < count; ++i) {
        if (i == rightIndex)
            options.push_back(asked);
        else
            options.push_back(other < others.size() ? others[other++] : std::string());
    }
    return options;
}

SongQuestion makeSongQuestion(SongOrder& order, int optionCount, const SongLoader& load) {
    SongQuestion q;
    // A song without its clip cannot be heard: the next one of the order is
    // asked instead (each song tried at most once).
    for (int tries = 0; tries < std::max(order.size(), 1); ++tries) {
        q.song = order.next();
        if (q.song < 0) break;
        q.clip = load ? load(q.song) : nullptr;
        if (q.clip) break;
        log::warn("song quiz: no clip for song " + std::to_string(q.song) + ", asking another");
    }
    const auto& titles = songTitles();
    std::string asked = q.song >= 0 && q.song < static_cast<int>(titles.size()) ? titles[q.song] : std::string();
    q.options = songOptions(asked, titles, optionCount, q.correct);
    return q;
}

SongQuestion askSongQuestion(SongOrder& order, AnsOptions& panel, const SongLoader& load) {
    SongQuestion q = makeSongQuestion(order, panel.AmountOfOptions(), load);
    panel.SetUpAnswers(q.correct, q.options);
    return q;
}

}  // namespace ostrel
