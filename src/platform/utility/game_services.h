// Game services: leaderboards and achievements. On the desktop a local
// provider keeps reported scores per leaderboard name in SQLite and shows
// them in an overlay drawn by the UI side.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ostrel::utility {

struct ScoreEntry {
    std::string board;
    int64_t best = 0;
    int reports = 0;
};

class GameServices {
public:
    // Opens (or creates) the local store; calling it again does nothing.
    static void init(const std::filesystem::path& storeFile);
    static bool initialised();
    // Records a score; the local provider keeps the highest one per board.
    static void reportScore(const std::string& board, int64_t score);
    static std::vector<ScoreEntry> leaderboards();
    static std::vector<int64_t> topScores(const std::string& board, int n);

    // Overlays: the UI side registers how they are drawn.
    enum class View { None, AllLeaderboards, OneLeaderboard, Achievements };
    static void showLeaderboards();
    static void showLeaderboard(const std::string& board);
    static void showAchievements();
    static View view();
    static const std::string& viewedBoard();
    static void closeView();
    // The title a board is shown under (the app names boards after games);
    // without a namer, the board's own name.
    static void setBoardNamer(std::function<std::string(const std::string& board)> namer);
    static std::string boardTitle(const std::string& board);
    static void shutdown();
};

}  // namespace ostrel::utility
