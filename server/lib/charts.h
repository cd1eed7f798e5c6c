#pragma once
// The chart nodes held in memory, each under its own lock, with their JSON
// text and ETag ready for reads. A change is made in memory under the
// chart's lock and handed to one committer thread, which writes every
// change waiting at that moment in one durable transaction (group commit);
// the writer is answered only once its change is on disk.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/lib/store.h"

namespace ostrel::server {

// The ETag of a node's JSON text.
std::string etagOfText(const std::string& text);

class ChartBook {
public:
    ChartBook(Store& store, const std::vector<std::string>& names);
    ~ChartBook();
    ChartBook(const ChartBook&) = delete;
    ChartBook& operator=(const ChartBook&) = delete;

    bool has(const std::string& chart) const { return charts_.count(chart) > 0; }

    struct Node {
        std::shared_ptr<const std::string> json;  // "null" for an empty chart
        std::string etag;
    };
    Node read(const std::string& chart) const;
    std::optional<std::int64_t> rating(const std::string& chart, std::int64_t id) const;
    // The n highest ratings, lowest first (ties: higher id later).
    std::vector<std::pair<std::int64_t, std::int64_t>> top(const std::string& chart, int n) const;

    std::int64_t minimumVersion();

    enum class Outcome { Unchanged, Saved, NotSaved };
    // Runs `change` on the chart under its lock with the node as it is;
    // when it returns true its new ratings are kept and saved, and this
    // returns once they are durable (or could not be saved). `after` gets
    // the node this change made.
    using Change = std::function<bool(Store::Ratings& ratings, const Node& current)>;
    Outcome update(const std::string& chart, const Change& change, Node* after = nullptr);

private:
    struct Chart {
        mutable std::mutex mutex;
        Store::Ratings ratings;
        Node node;
    };
    static void render(Chart& c);
    void commitLoop();
    void reloadFromStore();

    Store& store_;
    std::mutex storeMutex_;  // the Store is not thread-safe
    std::map<std::string, std::unique_ptr<Chart>> charts_;
    // What the file holds for each chart; the committer's own, so a commit
    // writes only the entries that changed since.
    std::map<std::string, Store::Ratings> saved_;

    // The committer's queue: the newest ratings of each changed chart.
    std::mutex queueMutex_;
    std::condition_variable queued_, committed_;
    std::map<std::string, Store::Ratings> pending_;
    std::uint64_t submitted_ = 0, durable_ = 0;
    bool broken_ = false;  // a commit failed: nothing more is accepted
    bool stopping_ = false;
    std::thread committer_;
};

}  // namespace ostrel::server
