#pragma once
// The server's database file: the minimum app version and the chart
// ratings, in SQLite under --data. Not thread-safe; the caller serialises.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ostrel::server {

class Store {
public:
    static constexpr std::int64_t kDefaultMinimumVersion = 20201015;

    // Opens (or creates) <dataDir>/ostrel.db; throws std::runtime_error.
    explicit Store(const std::filesystem::path& dataDir);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    std::int64_t minimumVersion();
    void setMinimumVersion(std::int64_t v);

    using Ratings = std::map<std::int64_t, std::int64_t>;  // id -> rating
    Ratings chart(const std::string& name);
    std::optional<std::int64_t> rating(const std::string& chart, std::int64_t id);
    // The n highest ratings, lowest first (ties: higher id later).
    std::vector<std::pair<std::int64_t, std::int64_t>> top(const std::string& chart, int n);
    // Creates or replaces these entries, keeping the others; one transaction.
    void upsert(const std::string& chart, const Ratings& entries);
    // What turns a chart as saved into its next state: the entries new or
    // changed, and the ids no longer in it.
    struct Changes {
        Ratings set;
        std::vector<std::int64_t> removed;
        bool empty() const { return set.empty() && removed.empty(); }
    };
    static Changes changesBetween(const Ratings& saved, const Ratings& next);
    // Applies each chart's changes, all in one durable transaction.
    void applyChanges(const std::map<std::string, Changes>& charts);

private:
    void writeEntries(const std::string& chart, const Ratings& entries);
    void removeEntry(const std::string& chart, std::int64_t id);
    // Runs `work` in one IMMEDIATE transaction, rolled back if it throws.
    template <class Work>
    void inTransaction(const Work& work);
    void exec(const char* sql);
    sqlite3_stmt* prepare(const char* sql);
    sqlite3* db_ = nullptr;
    sqlite3_stmt* getSetting_ = nullptr;
    sqlite3_stmt* putSetting_ = nullptr;
    sqlite3_stmt* readChart_ = nullptr;
    sqlite3_stmt* readOne_ = nullptr;
    sqlite3_stmt* readTop_ = nullptr;
    sqlite3_stmt* write_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
};

}  // namespace ostrel::server
