#include "core/save/temp_save.h"

#include <sstream>
#include <vector>

#include "core/save/game_titles.h"
#include "core/save/my_utils.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace ostrel {

int tempSave::playingGame = 0;
const int tempSave::currentAppVersion = 20201015;
const std::string tempSave::keyUnlockAll = "GameIsUnlocked";
bool tempSave::createdGeneral = false;
const std::string tempSave::adObjectName = "Adnetworks";
const std::string tempSave::promoObjectName = "MyPROMO";
const std::string tempSave::dailyMissionName = "DailyMissions";
const std::string tempSave::resourceMusicPrefix = "Songs/s";
const std::string tempSave::openCountKey = "OpenCount";
const std::string tempSave::ldbPrefix = "Leaderboard";

std::array<std::string, tempSave::kMemberCount> tempSave::members;
std::array<std::string, tempSave::kMemberCount> tempSave::birthday;
std::array<std::string, tempSave::kSongCount> tempSave::SongList;

// Stops the build when a title is added or removed without changing kGameCount, since the copy
// below indexes both tables by the same number.
static_assert(kGameTitles.size() == tempSave::kGameCount);
const std::array<std::string, tempSave::kGameCount> tempSave::listGameNames = [] {
    std::array<std::string, kGameCount> names;
    for (size_t i = 0; i < names.size(); ++i) names[i] = kGameTitles[i];
    return names;
}();

std::vector<std::vector<std::string>> tsvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Removes the carriage return of Windows line ends first, so that a line holding nothing
        // else counts as blank below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cols;
        size_t start = 0;
        // Empty cells are kept, so columns hold their position: "a", two tabs and "b" give three
        // cells, the middle one empty.
        for (;;) {
            size_t tab = line.find('\t', start);
            // Without a further tab the length is larger than what remains, and substr stops at
            // the end of the line.
            cols.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        rows.push_back(std::move(cols));
    }
    return rows;
}

void tempSave::loadContent() {
    for (int i = 0; i < kMemberCount; ++i) {
        members[static_cast<size_t>(i)] = "Member " + std::to_string(i + 1);
        birthday[static_cast<size_t>(i)] = "January 1";
    }
    for (int i = 0; i < kSongCount; ++i) SongList[static_cast<size_t>(i)] = "Song " + std::to_string(i);

    if (auto roster = Resources::text("roster.tsv")) {
        auto rows = tsvRows(*roster);
        if (rows.size() != kMemberCount) log::error("roster.tsv: expected 7 members, found " + std::to_string(rows.size()));
        for (size_t i = 0; i < rows.size() && i < kMemberCount; ++i) {
            if (rows[i].size() < 2) {
                // The number counts data rows, not lines of the text, as blanks and comments are
                // already gone.
                log::error("roster.tsv: row " + std::to_string(i + 1) + " needs a name and a birthday");
                continue;
            }
            members[i] = rows[i][0];
            birthday[i] = rows[i][1];
        }
    } else {
        log::error("content roster.tsv is missing");
    }

    if (auto songs = Resources::text("songs.tsv")) {
        auto rows = tsvRows(*songs);
        if (rows.size() != kSongCount) log::error("songs.tsv: expected 99 titles, found " + std::to_string(rows.size()));
        // Reading cell 0 needs no check because tsvRows gives every row at least one.
        for (size_t i = 0; i < rows.size() && i < kSongCount; ++i) SongList[i] = rows[i][0];
    } else {
        log::error("content songs.tsv is missing");
    }
}

bool tempSave::allGameAreUnlocked() { return MyUtils::getSaveBool(keyUnlockAll); }
void tempSave::UnlockAllTheGames() { MyUtils::updateSaveInt(keyUnlockAll, 100); }

}  // namespace ostrel
