// Process-wide constants and slots: the current game, the names of the
// persistent service objects, key prefixes, the app version, the game
// catalogue and the group's content tables.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace ostrel {

struct tempSave {
    static int playingGame;                 // the current-game slot, written by the launcher
    static const int currentAppVersion;    // yyyyMMdd
    static const std::string keyUnlockAll;  // "GameIsUnlocked"
    static bool createdGeneral;            // the persistent service objects exist
    static const std::string adObjectName;
    static const std::string promoObjectName;
    static const std::string dailyMissionName;
    static const std::string resourceMusicPrefix;
    static const std::string openCountKey;
    static const std::string ldbPrefix;

    static constexpr int kMemberCount = 7;
    static constexpr int kSongCount = 99;
    static constexpr int kGameCount = 39;
    static std::array<std::string, kMemberCount> members;
    static std::array<std::string, kMemberCount> birthday;
    static std::array<std::string, kSongCount> SongList;
    static const std::array<std::string, kGameCount> listGameNames;

    // Reads the roster, birthdays and song titles from the packaged content.
    // Missing or malformed rows are logged and keep a readable stand-in, so
    // the tables always hold their full counts.
    static void loadContent();

    static bool allGameAreUnlocked();
    static void UnlockAllTheGames();
};

// Rows of a tab-separated table (the roster, the song titles, the quiz), skipping
// blank lines and '#' comments; every row has one cell at least.
std::vector<std::vector<std::string>> tsvRows(const std::string& text);

}  // namespace ostrel
