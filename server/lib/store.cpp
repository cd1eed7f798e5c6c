/*
 * Keeps the minimum version and the chart ratings in one SQLite file. The constructor creates the
 * tables and prepares the statements once; the methods then bind, step and reset those shared
 * statements, which is why calls must not overlap. Bulk writes run in a transaction that is
 * committed whole or rolled back. To save a chart's new state, changesBetween() works out the
 * difference and applyChanges() writes just that.
 */
#include "server/lib/store.h"

#include <optional>
#include <stdexcept>

#include <sqlite3.h>

namespace ostrel::server {
namespace {

// Resets a statement when it goes out of scope, whatever happened.
struct Use {
    sqlite3_stmt* s;
    ~Use() {
        // A statement stopped on a row keeps its read transaction open until it is reset.
        // Resetting does not drop the bound values, so they are cleared separately.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};

}  // namespace

Store::Store(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    const std::string file = (dataDir / "ostrel.db").string();
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails. It holds the error text and
        // still has to be closed, so the text is copied first.
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + file + ": " + why);
    }
    // Waits up to five seconds for a lock held by another connection, such as a --set-min-version
    // run beside a live server, before a call fails as busy.
    sqlite3_busy_timeout(db_, 5000);
    // WAL with a sync per commit: a write is answered only once it would
    // survive a power cut. Commits are batched by the caller to stay cheap.
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=FULL");
    exec("CREATE TABLE IF NOT EXISTS settings(name TEXT PRIMARY KEY, value INTEGER NOT NULL)");
    exec("CREATE TABLE IF NOT EXISTS ratings(chart TEXT NOT NULL, id INTEGER NOT NULL, rating INTEGER NOT NULL,"
         " PRIMARY KEY(chart, id)) WITHOUT ROWID");
    // Matches the order of the top() query, so SQLite can walk the index backwards and stop at the
    // limit without sorting the chart.
    exec("CREATE INDEX IF NOT EXISTS ratings_by_value ON ratings(chart, rating, id)");
    // OR IGNORE keeps a version that was set earlier when the file is opened again.
    exec(("INSERT OR IGNORE INTO settings VALUES('MinimumVersion', " + std::to_string(kDefaultMinimumVersion) + ")")
             .c_str());
    // Statements are prepared after the tables exist, since preparing against a missing table
    // fails.
    getSetting_ = prepare("SELECT value FROM settings WHERE name = ?1");
    putSetting_ = prepare("INSERT OR REPLACE INTO settings VALUES(?1, ?2)");
    readChart_ = prepare("SELECT id, rating FROM ratings WHERE chart = ?1");
    readOne_ = prepare("SELECT rating FROM ratings WHERE chart = ?1 AND id = ?2");
    readTop_ = prepare("SELECT id, rating FROM ratings WHERE chart = ?1 ORDER BY rating DESC, id DESC LIMIT ?2");
    write_ = prepare("INSERT OR REPLACE INTO ratings VALUES(?1, ?2, ?3)");
    remove_ = prepare("DELETE FROM ratings WHERE chart = ?1 AND id = ?2");
}

Store::~Store() {
    // Statements go before the connection because sqlite3_close refuses to close while any remain.
    // Finalizing a null pointer does nothing.
    for (sqlite3_stmt* s : {getSetting_, putSetting_, readChart_, readOne_, readTop_, write_, remove_})
        sqlite3_finalize(s);
    sqlite3_close(db_);
}

void Store::exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string why = err ? err : "unknown";
        sqlite3_free(err);
        throw std::runtime_error(std::string("sqlite: ") + why);
    }
}

sqlite3_stmt* Store::prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db_));
    return s;
}

// Falls back to the default when the row is missing.
std::int64_t Store::minimumVersion() {
    Use u{getSetting_};
    sqlite3_bind_text(getSetting_, 1, "MinimumVersion", -1, SQLITE_STATIC);
    if (sqlite3_step(getSetting_) == SQLITE_ROW) return sqlite3_column_int64(getSetting_, 0);
    return kDefaultMinimumVersion;
}

void Store::setMinimumVersion(std::int64_t v) {
    Use u{putSetting_};
    sqlite3_bind_text(putSetting_, 1, "MinimumVersion", -1, SQLITE_STATIC);
    sqlite3_bind_int64(putSetting_, 2, v);
    if (sqlite3_step(putSetting_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
}

Store::Ratings Store::chart(const std::string& name) {
    Use u{readChart_};
    Ratings r;
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the binding does not depend
    // on how long the string lives.
    sqlite3_bind_text(readChart_, 1, name.c_str(), int(name.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(readChart_) == SQLITE_ROW)
        r[sqlite3_column_int64(readChart_, 0)] = sqlite3_column_int64(readChart_, 1);
    return r;
}

std::optional<std::int64_t> Store::rating(const std::string& chart, std::int64_t id) {
    Use u{readOne_};
    sqlite3_bind_text(readOne_, 1, chart.c_str(), int(chart.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(readOne_, 2, id);
    if (sqlite3_step(readOne_) == SQLITE_ROW) return sqlite3_column_int64(readOne_, 0);
    return std::nullopt;
}

std::vector<std::pair<std::int64_t, std::int64_t>> Store::top(const std::string& chart, int n) {
    Use u{readTop_};
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    sqlite3_bind_text(readTop_, 1, chart.c_str(), int(chart.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(readTop_, 2, n);
    while (sqlite3_step(readTop_) == SQLITE_ROW)
        out.emplace_back(sqlite3_column_int64(readTop_, 0), sqlite3_column_int64(readTop_, 1));
    // The query takes the highest ratings first so that LIMIT keeps the right ones, then the order
    // is turned round. With ids 1, 2, 3 rated 10, 20, 20 and n = 2, it reads 3 then 2 and returns
    // 2 then 3.
    return {out.rbegin(), out.rend()};
}

// Writes the entries inside the caller's transaction.
void Store::writeEntries(const std::string& chart, const Ratings& entries) {
    for (const auto& [id, rating] : entries) {
        // Declared inside the loop so that the statement is reset after every row; binding to one
        // that has been stepped but not reset is an error.
        Use u{write_};
        sqlite3_bind_text(write_, 1, chart.c_str(), int(chart.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(write_, 2, id);
        sqlite3_bind_int64(write_, 3, rating);
        if (sqlite3_step(write_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    }
}

template <class Work>
void Store::inTransaction(const Work& work) {
    // IMMEDIATE takes the write lock at once, so any wait for another writer happens before work
    // starts. Transactions do not nest: work must use writeEntries() and removeEntry(), not
    // upsert().
    exec("BEGIN IMMEDIATE");
    try {
        work();
        exec("COMMIT");
    } catch (...) {
        // Calls SQLite directly because exec() would throw if the rollback failed and hide the
        // original error.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Store::upsert(const std::string& chart, const Ratings& entries) {
    inTransaction([&] { writeEntries(chart, entries); });
}

// Deleting an id that is not in the chart changes nothing and is no error.
void Store::removeEntry(const std::string& chart, std::int64_t id) {
    Use u{remove_};
    sqlite3_bind_text(remove_, 1, chart.c_str(), int(chart.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(remove_, 2, id);
    if (sqlite3_step(remove_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
}

// Walks both maps side by side, relying on their ascending ids. Saved {1:5, 2:7, 4:9} against next
// {2:8, 4:9, 6:1} removes 1 and sets 2:8 and 6:1, while 4 is left alone.
Store::Changes Store::changesBetween(const Ratings& saved, const Ratings& next) {
    Changes c;
    auto s = saved.begin();
    for (const auto& [id, rating] : next) {
        for (; s != saved.end() && s->first < id; ++s) c.removed.push_back(s->first);
        bool same = s != saved.end() && s->first == id && s->second == rating;
        if (s != saved.end() && s->first == id) ++s;
        if (!same) c.set.emplace_hint(c.set.end(), id, rating);
    }
    // Saved ids beyond the last one in next have not been reached by the loop, so they are removed
    // here; an empty next removes the whole chart.
    for (; s != saved.end(); ++s) c.removed.push_back(s->first);
    return c;
}

// A failure in one chart undoes the changes to all of them.
void Store::applyChanges(const std::map<std::string, Changes>& charts) {
    inTransaction([&] {
        for (const auto& [chart, changes] : charts) {
            for (std::int64_t id : changes.removed) removeEntry(chart, id);
            writeEntries(chart, changes.set);
        }
    });
}

}  // namespace ostrel::server
