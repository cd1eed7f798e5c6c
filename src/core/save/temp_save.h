// Process-wide constants and slots: the current game, the names of the
// persistent service objects, key prefixes, the app version, the game
// catalogue and the group's content tables.
#pragma once
#include <array>
#include <string>

namespace ostrel {

struct tempSave {
    static int playingGame;                 // the current-game slot, written by the launcher
    static const int _CurrentAppVersion;    // yyyyMMdd
    static const std::string keyUnlockAll;  // "GameIsUnlocked"
    static bool _CreatedGeneral;            // the persistent service objects exist
    static const std::string _AdObjectName;
    static const std::string _PromoObjectName;
    static const std::string _DailyMissionName;
    static const std::string _ResourceMusicPrefix;
    static const std::string _OpenCountKey;
    static const std::string _LDBPrefix;

    static constexpr int kMemberCount = 7;
    static constexpr int kSongCount = 99;
    static constexpr int kGameCount = 39;
    static std::array<std::string, kMemberCount> _Members;
    static std::array<std::string, kMemberCount> _Birthday;
    static std::array<std::string, kSongCount> SongList;
    static const std::array<std::string, kGameCount> _ListGameNames;

    // Reads the roster, birthdays and song titles from the packaged content.
    // Missing or malformed rows are logged and keep a readable stand-in, so
    // the tables always hold their full counts.
    static void loadContent();

    static bool _AllGameAreUnlocked();
    static void UnlockAllTheGames();
};

}  // namespace ostrel
