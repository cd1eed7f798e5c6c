#include "platform/prefs/store.h"

#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

#include "platform/engine/log.h"

namespace ostrel::prefs {
namespace {
// Everything the store has to say goes to the app's log.
void log(const std::string& line) { ostrel::log::warn("prefs: " + line); }
}  // namespace
namespace {

namespace fs = std::filesystem;

// Marks a database file as ours, so a foreign SQLite file is not taken for a store.
constexpr int kApplicationId = 0x4F535450;  // "OSTP"
constexpr int kSchemaVersion = 1;
// The value column has no declared type: SQLite keeps each value's own type
// (INTEGER or TEXT), which is how one row holds either kind.
constexpr const char* kCreateSchema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;";

// What opening a file came to.
enum class Outcome {
    Ok,
    Damaged,      // not ours or not sound: set it aside and start afresh
    Unavailable,  // sound as far as we know, but not usable now: leave it alone
};

struct Opened {
    sqlite3* db = nullptr;
    Outcome outcome = Outcome::Ok;
    std::string reason;
};

bool isDamageCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_CANTOPEN;
}

std::string errorText(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db) {
        std::string detail = sqlite3_errmsg(db);
        if (!detail.empty() && detail != text) text += " (" + detail + ")";
    }
    return text;
}

// Runs a statement that yields one text or integer value in its first row.
int queryFirst(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    out.clear();
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        if (text) out = reinterpret_cast<const char*>(text);
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc;
}

Opened fail(sqlite3* db, int rc, const std::string& what) {
    Opened o;
    o.outcome = isDamageCode(rc) ? Outcome::Damaged : Outcome::Unavailable;
    o.reason = what + ": " + errorText(db, rc);
    sqlite3_close(db);
    return o;
}

Opened damaged(sqlite3* db, const std::string& reason) {
    sqlite3_close(db);
    Opened o;
    o.outcome = Outcome::Damaged;
    o.reason = reason;
    return o;
}

// The layout check: an empty database gets our schema; anything else must be
// a store written by this code.
Opened checkLayout(sqlite3* db) {
    std::string objects;
    int rc = queryFirst(db, "SELECT count(*) FROM sqlite_schema;", objects);
    if (rc != SQLITE_OK) return fail(db, rc, "reading the schema failed");
    // The table and the marks in the header are made in one transaction, so
    // a kill while the store is made leaves either nothing or all of it.
    const std::string marks = "PRAGMA application_id = " + std::to_string(kApplicationId) +
                              "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";";
    if (objects == "0") {
        rc = sqlite3_exec(db, ("BEGIN IMMEDIATE; " + std::string(kCreateSchema) + marks + " COMMIT;").c_str(),
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
            return fail(db, rc, "creating the schema failed");
        }
        return Opened{db, Outcome::Ok, {}};
    }
    std::string appId, version, table, rows;
    if (queryFirst(db, "PRAGMA application_id;", appId) != SQLITE_OK ||
        queryFirst(db, "PRAGMA user_version;", version) != SQLITE_OK ||
        queryFirst(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs';",
                   table) != SQLITE_OK)
        return damaged(db, "the schema cannot be read");
    // An empty table without the marks is a store whose making was cut off
    // (as earlier versions made it in two steps): finish it.
    if (appId == "0" && version == "0" && table + ";" == kCreateSchema &&
        queryFirst(db, "SELECT count(*) FROM prefs;", rows) == SQLITE_OK && rows == "0") {
        if (sqlite3_exec(db, marks.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return Opened{db, Outcome::Ok, {}};
    }
    if (appId != std::to_string(kApplicationId) || version != std::to_string(kSchemaVersion) ||
        table + ";" != kCreateSchema)
        return damaged(db, "the file is a database of another layout");
    return Opened{db, Outcome::Ok, {}};
}

// Opens `file` and proves it sound: quick check, layout, then the journal
// settings that make every commit durable.
Opened tryOpen(const std::string& file) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(db, rc, "cannot be opened");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 1000);

    std::string check;
    rc = queryFirst(db, "PRAGMA quick_check;", check);
    if (rc != SQLITE_OK) return fail(db, rc, "the check could not run");
    if (check != "ok") return damaged(db, "the check failed: " + check);

    Opened layout = checkLayout(db);
    if (layout.outcome != Outcome::Ok) return layout;

    std::string mode;
    rc = queryFirst(db, "PRAGMA journal_mode = WAL;", mode);
    if (rc != SQLITE_OK) return fail(db, rc, "setting the journal failed");
    if (mode != "wal" && mode != "memory") {
        sqlite3_close(db);
        return Opened{nullptr, Outcome::Unavailable, "the journal cannot be set to WAL (" + mode + ")"};
    }
    rc = sqlite3_exec(db, "PRAGMA synchronous = FULL;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(db, rc, "setting synchronous writes failed");
    return Opened{db, Outcome::Ok, {}};
}

// A sound store the process may not write (permissions taken away, a
// read-only mount): opened for reading, so the player keeps every value and
// each write stays in memory. `immutable` reads a folder where SQLite cannot
// even make its shared-memory file.
sqlite3* openForReading(const std::string& file) {
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        sqlite3* db = nullptr;
        const std::string uri = "file:" + file + mode;
        int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        std::string check, table;
        if (rc == SQLITE_OK && queryFirst(db, "PRAGMA quick_check;", check) == SQLITE_OK && check == "ok" &&
            queryFirst(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs';", table) ==
                SQLITE_OK &&
            table + ";" == kCreateSchema)
            return db;
        sqlite3_close(db);
    }
    return nullptr;
}

bool writable(const fs::path& file) { return ::access(file.c_str(), W_OK) == 0; }

// A non-empty file must start with SQLite's header. Checked before SQLite
// opens it, because SQLite would delete a journal lying beside a foreign file
// on close, and that journal belongs with the file we set aside.
bool looksLikeDatabase(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) == 0) return true;
    static const char kHeader[16] = "SQLite format 3";  // with its closing NUL
    char head[16] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(head, sizeof head);
    return in.gcount() == sizeof head && std::memcmp(head, kHeader, sizeof head) == 0;
}

std::string timeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// Renames the damaged file (and the journal beside it, which belongs to it)
// to a time-stamped name. Returns the new name, or empty when it could not move.
fs::path setAside(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + timeStamp();
    fs::path target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec) || fs::exists(target.string() + "-wal", ec); ++n)
        target = base + "-" + std::to_string(n);
    fs::rename(file, target, ec);
    if (ec) {
        log("cannot move " + file.string() + " aside: " + ec.message());
        return {};
    }
    fs::path wal = file.string() + "-wal";
    if (fs::exists(wal, ec)) fs::rename(wal, target.string() + "-wal", ec);
    fs::remove(file.string() + "-shm", ec);
    return target;
}

}  // namespace

std::unique_ptr<Store> Store::open(const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

    Opened first = looksLikeDatabase(file)
                       ? tryOpen(file.string())
                       : Opened{nullptr, Outcome::Damaged, "the file is not a database"};
    // Nothing to set aside when there is no file: the place itself is unusable.
    if (first.outcome == Outcome::Damaged && !fs::exists(file, ec)) first.outcome = Outcome::Unavailable;
    // A file we may not write is not damage: read what it holds.
    if (first.outcome != Outcome::Ok && fs::exists(file, ec) &&
        (!writable(file) || (file.has_parent_path() && !writable(file.parent_path())))) {
        if (sqlite3* db = openForReading(file.string())) {
            log("preference store " + file.string() + " cannot be written (" + first.reason +
                "); reading it, and keeping this run's changes in memory");
            auto store = std::unique_ptr<Store>(new Store(db, true));
            if (store->prepare()) return store;
        }
    }
    if (first.outcome == Outcome::Ok) {
        auto store = std::unique_ptr<Store>(new Store(first.db, true));
        if (store->prepare()) return store;
    } else if (first.outcome == Outcome::Damaged) {
        log("preference store " + file.string() + " is damaged: " + first.reason);
        fs::path aside = setAside(file);
        if (!aside.empty()) {
            log("moved it aside to " + aside.string() + " and started a fresh store");
            Opened fresh = tryOpen(file.string());
            if (fresh.outcome == Outcome::Ok) {
                auto store = std::unique_ptr<Store>(new Store(fresh.db, true));
                if (store->prepare()) return store;
            } else {
                log("the fresh store cannot be created: " + fresh.reason);
            }
        }
    } else {
        log("preference store " + file.string() + " is unavailable: " + first.reason);
    }
    log("keeping preferences in memory for this run; they will not be saved");
    return inMemory();
}

std::unique_ptr<Store> inMemory() {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // A store without a database still answers: reads give defaults.
        log("an in-memory store cannot be created: " + errorText(db, rc));
        sqlite3_close(db);
        db = nullptr;
    }
    auto store = std::unique_ptr<Store>(new Store(db, false));
    store->prepare();
    return store;
}

Store::Store(sqlite3* db, bool persistent) : db_(db), persistent_(persistent) {}

Store::~Store() {
    sqlite3_finalize(get_);
    sqlite3_finalize(put_);
    sqlite3_finalize(keys_);
    sqlite3_close(db_);
}

bool Store::prepare() {
    if (!db_) return false;
    const char* sqls[] = {
        "SELECT value FROM prefs WHERE key = ?1;",
        "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value;",
        "SELECT key FROM prefs ORDER BY key;",
    };
    sqlite3_stmt** slots[] = {&get_, &put_, &keys_};
    for (int i = 0; i < 3; ++i) {
        int rc = sqlite3_prepare_v3(db_, sqls[i], -1, SQLITE_PREPARE_PERSISTENT, slots[i], nullptr);
        if (rc != SQLITE_OK) {
            log("preparing the store's statements failed: " + errorText(db_, rc));
            return false;
        }
    }
    return true;
}

namespace {

// Looks a key up with the bound statement; the caller reads the value column
// and must reset the statement afterwards.
bool findKey(sqlite3_stmt* get, const std::string& key) {
    if (!get) return false;
    sqlite3_bind_text(get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(get) == SQLITE_ROW;
}

void done(sqlite3_stmt* stmt) {
    if (!stmt) return;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
}

}  // namespace

const Store::Value* Store::unsaved(const std::string& key) const {
    if (unsaved_.empty()) return nullptr;
    auto it = unsaved_.find(key);
    return it == unsaved_.end() ? nullptr : &it->second;
}

bool Store::has(const std::string& key) const {
    if (unsaved(key)) return true;
    bool found = findKey(get_, key);
    done(get_);
    return found;
}

int Store::getInt(const std::string& key, int def) const {
    if (const Value* v = unsaved(key)) return std::holds_alternative<int>(*v) ? std::get<int>(*v) : def;
    int result = def;
    if (findKey(get_, key) && sqlite3_column_type(get_, 0) == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(get_, 0);
        if (v >= INT_MIN && v <= INT_MAX) result = static_cast<int>(v);
    }
    done(get_);
    return result;
}

std::string Store::getString(const std::string& key, const std::string& def) const {
    if (const Value* v = unsaved(key)) return std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : def;
    std::string result = def;
    if (findKey(get_, key) && sqlite3_column_type(get_, 0) == SQLITE_TEXT) {
        const unsigned char* text = sqlite3_column_text(get_, 0);
        result.assign(reinterpret_cast<const char*>(text),
                      static_cast<size_t>(sqlite3_column_bytes(get_, 0)));
    }
    done(get_);
    return result;
}

void Store::setInt(const std::string& key, int v) {
    if (put_) sqlite3_bind_int(put_, 2, v);
    write(key, put_, v);
}

void Store::setString(const std::string& key, const std::string& v) {
    if (put_) sqlite3_bind_text(put_, 2, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    write(key, put_, v);
}

// One statement in autocommit mode is one transaction: when step returns
// DONE the row is in the fsynced WAL. A refused write stays in memory, so
// what the app reads back matches what it wrote.
void Store::write(const std::string& key, sqlite3_stmt* bound, Value v) {
    int rc = SQLITE_MISUSE;
    if (bound) {
        sqlite3_bind_text(bound, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(bound);
        done(bound);
    }
    if (rc == SQLITE_DONE) {
        unsaved_.erase(key);
        return;
    }
    log("write of \"" + key + "\" not saved, kept in memory: " + (bound ? errorText(db_, rc) : "no database"));
    unsaved_[key] = std::move(v);
    if (persistent_ && !told_) {
        told_ = true;
        if (tellUnsaved_) tellUnsaved_();
    }
}

void Store::limitPagesForTesting(int pages) {
    if (db_) sqlite3_exec(db_, ("PRAGMA max_page_count = " + std::to_string(pages) + ";").c_str(), nullptr, nullptr, nullptr);
}

void Store::flush() {}

std::vector<std::string> Store::keys() const {
    std::vector<std::string> out;
    if (keys_) {
        while (sqlite3_step(keys_) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(keys_, 0);
            out.emplace_back(reinterpret_cast<const char*>(text),
                             static_cast<size_t>(sqlite3_column_bytes(keys_, 0)));
        }
        done(keys_);
    }
    const auto saved = static_cast<std::ptrdiff_t>(out.size());  // sorted by the query
    for (const auto& [key, v] : unsaved_)
        if (!std::binary_search(out.begin(), out.begin() + saved, key)) out.push_back(key);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace ostrel::prefs
