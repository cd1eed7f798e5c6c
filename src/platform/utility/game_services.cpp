/*
 * Keeps reported scores as rows of one SQLite table, answers leaderboard queries from them, and
 * separately remembers which overlay is wanted. The state is file-level and shared by the static
 * methods, so init must come before scores are stored or read, and shutdown clears the way for
 * another init. A store that cannot be opened or set up is replaced by an in-memory database,
 * whose scores end with the connection. The overlay calls just set and read a view and a board
 * name; nothing here draws.
 */
#include "platform/utility/game_services.h"

#include <sqlite3.h>

#include "platform/engine/log.h"

namespace ostrel::utility {
namespace {
sqlite3* g_db = nullptr;
bool g_init = false;
GameServices::View g_view = GameServices::View::None;
std::string g_board;

// False after logging the failure. sqlite3_exec allocates the message, so it is released with
// sqlite3_free, which accepts null.
bool exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(g_db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        log::warn(std::string("game services: ") + (err ? err : "?"));
        sqlite3_free(err);
        return false;
    }
    return true;
}
}  // namespace

void GameServices::init(const std::filesystem::path& storeFile) {
    if (g_init) return;
    if (sqlite3_open(storeFile.string().c_str(), &g_db) != SQLITE_OK) {
        log::warn("game services: cannot open " + storeFile.string() + "; scores kept for this run only");
        sqlite3_close(g_db);
        sqlite3_open(":memory:", &g_db);
    }
    // Also runs on the in-memory database opened above: SQLite answers the WAL request there with
    // its own mode, not an error.
    bool ok = exec("PRAGMA journal_mode=WAL") &&
              exec("CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, score INTEGER NOT NULL, at INTEGER NOT NULL DEFAULT (strftime('%s','now')))");
    if (!ok) {
        // A damaged store must not stop the game: start over in memory.
        sqlite3_close(g_db);
        sqlite3_open(":memory:", &g_db);
        exec("CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, score INTEGER NOT NULL, at INTEGER NOT NULL DEFAULT 0)");
    }
    g_init = true;
}

bool GameServices::initialised() { return g_init; }

void GameServices::reportScore(const std::string& board, int64_t score) {
    if (!g_init) {
        log::warn("game services not initialised; score for " + board + " not reported");
        return;
    }
    sqlite3_stmt* st = nullptr;
    // Each report becomes its own row and the best is worked out on reading. The column `at` is
    // left to the table's default.
    if (sqlite3_prepare_v2(g_db, "INSERT INTO scores(board, score) VALUES(?, ?)", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, board.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, score);
        sqlite3_step(st);
    }
    // Finalizing accepts the null statement a failed prepare leaves, so both paths end here.
    sqlite3_finalize(st);
}

std::vector<ScoreEntry> GameServices::leaderboards() {
    std::vector<ScoreEntry> out;
    if (!g_init) return out;
    sqlite3_stmt* st = nullptr;
    // Reports of 5, 9 and 7 for one board give best 9, reports 3; a board without reports has no
    // row.
    if (sqlite3_prepare_v2(g_db, "SELECT board, MAX(score), COUNT(*) FROM scores GROUP BY board ORDER BY board", -1,
                           &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            out.push_back({reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_int64(st, 1),
                           sqlite3_column_int(st, 2)});
    }
    sqlite3_finalize(st);
    return out;
}

std::vector<int64_t> GameServices::topScores(const std::string& board, int n) {
    std::vector<int64_t> out;
    if (!g_init) return out;
    sqlite3_stmt* st = nullptr;
    // Equal scores each take a place: 9, 9 and 5 with n = 2 give 9, 9. SQLite reads a negative
    // limit as no limit.
    if (sqlite3_prepare_v2(g_db, "SELECT score FROM scores WHERE board = ? ORDER BY score DESC LIMIT ?", -1, &st,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, board.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, n);
        while (sqlite3_step(st) == SQLITE_ROW) out.push_back(sqlite3_column_int64(st, 0));
    }
    sqlite3_finalize(st);
    return out;
}

void GameServices::showLeaderboards() { g_view = View::AllLeaderboards; }
void GameServices::showLeaderboard(const std::string& board) {
    // The name outlasts closeView, so it says what is on screen only while the view is
    // OneLeaderboard.
    g_view = View::OneLeaderboard;
    g_board = board;
}
void GameServices::showAchievements() { g_view = View::Achievements; }
GameServices::View GameServices::view() { return g_view; }
const std::string& GameServices::viewedBoard() { return g_board; }
void GameServices::closeView() { g_view = View::None; }

void GameServices::shutdown() {
    if (g_db) sqlite3_close(g_db);
    g_db = nullptr;
    g_init = false;
    g_view = View::None;
}

namespace {
// A function-local static exists at first use, even when another file's static initialiser sets
// the namer.
std::function<std::string(const std::string&)>& boardNamer() {
    static std::function<std::string(const std::string&)> n;
    return n;
}
}  // namespace

void GameServices::setBoardNamer(std::function<std::string(const std::string&)> namer) { boardNamer() = std::move(namer); }

std::string GameServices::boardTitle(const std::string& board) {
    // An empty answer from the namer also falls back to the board's own name.
    std::string t = boardNamer() ? boardNamer()(board) : std::string();
    return t.empty() ? board : t;
}

}  // namespace ostrel::utility
