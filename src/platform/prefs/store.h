#pragma once
// The preference store: a persistent key-value store of 32-bit ints and
// strings, one SQLite row a key. Every write is committed (WAL journal,
// synchronous=FULL) before it returns, so a write that has returned survives
// a killed process. Opening never throws: a damaged file is set aside and a
// fresh store takes its place. A write the file refuses (a full disk, a file
// that became read-only) is kept in memory, so the running app still reads
// what it wrote, and the owner is told once that progress is not saved.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ostrel::prefs {

class Store {
public:
    // Opens (or creates) the store in `file`. A file that is not a database,
    // fails its check or has another layout is renamed to
    // "<file>.corrupt-yyyyMMdd-HHmmss" and a fresh store is created; if even
    // that fails the store lives in memory for this run. Every step is logged.
    static std::unique_ptr<Store> open(const std::filesystem::path& file);

    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // True when the key was ever written, whatever its type.
    bool has(const std::string& key) const;
    // A key that holds a string reads as `def`, and the other way round.
    int getInt(const std::string& key, int def) const;
    std::string getString(const std::string& key, const std::string& def) const;
    // A write replaces the key's value and type.
    void setInt(const std::string& key, int v);
    void setString(const std::string& key, const std::string& v);
    // Every write is already committed; kept for the app's call sites.
    void flush();
    std::vector<std::string> keys() const;

    // False for a store that lives in memory (tests, or the last fallback).
    bool persistent() const { return persistent_; }
    // True once a write could not be saved to the file (it is kept in memory).
    bool losingWrites() const { return !unsaved_.empty(); }
    // Called at the first write that cannot be saved, once per store.
    void onFirstUnsavedWrite(std::function<void()> tell) { tellUnsaved_ = std::move(tell); }
    // Caps the file at `pages` database pages, as a full disk would (tests).
    void limitPagesForTesting(int pages);

private:
    friend std::unique_ptr<Store> inMemory();
    Store(sqlite3* db, bool persistent);
    using Value = std::variant<int, std::string>;
    bool prepare();
    void write(const std::string& key, sqlite3_stmt* bound, Value v);
    const Value* unsaved(const std::string& key) const;

    sqlite3* db_ = nullptr;
    bool persistent_ = false;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* keys_ = nullptr;
    std::map<std::string, Value> unsaved_;  // writes the file refused, newest value
    std::function<void()> tellUnsaved_;
    bool told_ = false;
};

// The process-wide store the app uses. Until setCurrent is called it is an
// in-memory store, so early callers never meet a null store.
Store& current();
void setCurrent(std::unique_ptr<Store> store);

// A store in ":memory:", for tests.
std::unique_ptr<Store> inMemory();

}  // namespace ostrel::prefs
