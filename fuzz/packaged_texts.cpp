// The small packaged tables read at start: the roster and song titles, the
// entrance quiz, Feel the beat's song list and the webtoon list. Each always
// yields its full count of entries, whatever the text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "quiet_log.h"
#include "core/save/temp_save.h"
#include "games/music/feel_the_beat/ftb_control.h"
#include "home/home_control.h"
#include "home/quiz_content.h"
#include "home/unlock_game.h"
#include "online/vibe/webtoon_list.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto& row : tsvRows(text))
        if (row.empty()) std::abort();

    UnlockGame quiz;
    parseQuizContent(quiz, text);
    for (const auto* column : {&quiz.libQuestions, &quiz.libA0, &quiz.libA1, &quiz.libA2, &quiz.libA3})
        if (column->size() != std::size_t(UnlockGame::kQuestions)) std::abort();

    if (parseFeelTheBeatSongs(text).size() != std::size_t(FTBControl::kSongCount)) std::abort();

    vibe::WebtoonTitles toons = vibe::parseWebtoonList(text);
    for (const auto& name : toons.nameOfToon)
        if (name.empty()) std::abort();
    return 0;
}
