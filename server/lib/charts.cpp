/*
 * Keeps each chart's ratings and ready-made JSON in memory while a single thread writes changes to
 * the Store. update edits a chart, leaves a full copy of its ratings in pending_ and sleeps until
 * commitLoop reports its number as durable or the book as broken. A chart's mutex is taken before
 * queueMutex_ or storeMutex_, and the committer lets go of the queue before it takes either of the
 * others.
 */
#include "server/lib/charts.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "server/lib/hash.h"

namespace ostrel::server {

std::string etagOfText(const std::string& text) {
    // Two quotes, 16 hex digits and the terminator need 19 bytes.
    char buf[24];
    std::snprintf(buf, sizeof buf, "\"%016llx\"", static_cast<unsigned long long>(fnv1a(text)));
    return buf;
}

ChartBook::ChartBook(Store& store, const std::vector<std::string>& names) : store_(store) {
    for (const auto& n : names) {
        auto c = std::make_unique<Chart>();
        c->ratings = store_.chart(n);
        saved_[n] = c->ratings;
        render(*c);
        charts_.emplace(n, std::move(c));
    }
    // Started last, because the thread reads saved_ and charts_ without waiting for the
    // constructor.
    committer_ = std::thread([this] { commitLoop(); });
}

ChartBook::~ChartBook() {
    {
        std::lock_guard lock(queueMutex_);
        // Set under the mutex so that the committer cannot miss the wake-up between testing its
        // condition and going to sleep.
        stopping_ = true;
    }
    queued_.notify_all();
    committer_.join();
}

void ChartBook::render(Chart& c) {
    std::string text = "null";
    if (!c.ratings.empty()) {
        nlohmann::json j = nlohmann::json::object();
        for (const auto& [id, rating] : c.ratings) j[std::to_string(id)] = rating;
        text = j.dump();
    }
    // Has to come before the next line, which moves text away. Readers holding the previous node
    // keep their own shared string.
    c.node.etag = etagOfText(text);
    c.node.json = std::make_shared<const std::string>(std::move(text));
}

// charts_ is not changed after construction, so the lookup needs no lock; at() throws for an
// unknown chart.
ChartBook::Node ChartBook::read(const std::string& chart) const {
    const Chart& c = *charts_.at(chart);
    std::lock_guard lock(c.mutex);
    return c.node;
}

std::optional<std::int64_t> ChartBook::rating(const std::string& chart, std::int64_t id) const {
    const Chart& c = *charts_.at(chart);
    std::lock_guard lock(c.mutex);
    auto it = c.ratings.find(id);
    if (it == c.ratings.end()) return std::nullopt;
    return it->second;
}

std::vector<std::pair<std::int64_t, std::int64_t>> ChartBook::top(const std::string& chart, int n) const {
    std::vector<std::pair<std::int64_t, std::int64_t>> all;
    {
        const Chart& c = *charts_.at(chart);
        std::lock_guard lock(c.mutex);
        all.assign(c.ratings.begin(), c.ratings.end());
    }
    // Lowest rating first; among equals the lower id first.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    // With ratings {1:5, 2:9, 3:7, 4:9} and n = 2, ids 2 and 4 remain, in that order. A negative n
    // keeps the full list.
    if (n >= 0 && all.size() > std::size_t(n)) all.erase(all.begin(), all.end() - n);
    return all;
}

std::int64_t ChartBook::minimumVersion() {
    std::lock_guard lock(storeMutex_);
    return store_.minimumVersion();
}

ChartBook::Outcome ChartBook::update(const std::string& chart, const Change& change, Node* after) {
    Chart& c = *charts_.at(chart);
    std::uint64_t mine = 0;
    {
        std::lock_guard lock(c.mutex);
        {
            std::lock_guard q(queueMutex_);
            if (broken_) return Outcome::NotSaved;
        }
        // change works on a copy, so returning false leaves the chart untouched.
        Store::Ratings next = c.ratings;
        if (!change(next, c.node)) return Outcome::Unchanged;
        c.ratings = std::move(next);
        render(c);
        if (after) *after = c.node;
        // Queued under the chart's lock, so the committer sees the chart's
        // changes in the order they were made.
        std::lock_guard q(queueMutex_);
        // Replaces an older waiting copy of this chart; nothing is lost, since the newer one was
        // built on it.
        pending_[chart] = c.ratings;
        mine = ++submitted_;
    }
    queued_.notify_one();
    std::unique_lock q(queueMutex_);
    // Waits without the chart's lock, so further writers can join the next batch. If 5, 6 and 7
    // are waiting when a batch is taken, durable_ becomes 7 and all three wake.
    committed_.wait(q, [&] { return durable_ >= mine || broken_; });
    return durable_ >= mine ? Outcome::Saved : Outcome::NotSaved;
}

void ChartBook::commitLoop() {
    std::unique_lock q(queueMutex_);
    while (true) {
        queued_.wait(q, [&] { return stopping_ || !pending_.empty(); });
        // Checks pending_ too, so changes still queued at shutdown are written before the thread
        // ends.
        if (pending_.empty() && stopping_) return;
        std::map<std::string, Store::Ratings> batch;
        batch.swap(pending_);
        std::uint64_t upTo = submitted_;
        // Must be released here: reloadFromStore takes chart locks, and an update holding one may
        // be waiting for this mutex.
        q.unlock();
        bool ok = true;
        try {
            std::map<std::string, Store::Changes> changes;
            for (const auto& [name, next] : batch) {
                Store::Changes c = Store::changesBetween(saved_.at(name), next);
                if (!c.empty()) changes.emplace(name, std::move(c));
            }
            std::lock_guard s(storeMutex_);
            store_.applyChanges(changes);
            // Reached only if applyChanges did not throw, so saved_ keeps describing the last
            // successful commit.
            for (auto& [name, next] : batch) saved_[name] = std::move(next);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "ostrel-server: votes could not be saved, refusing writes: %s\n", e.what());
            ok = false;
        }
        // Runs before broken_ is set, so writers told NotSaved find the charts already reloaded.
        if (!ok) reloadFromStore();
        q.lock();
        if (ok) durable_ = upTo;
        else broken_ = true;
        committed_.notify_all();
    }
}

// After a failed commit the charts show again what the file holds.
void ChartBook::reloadFromStore() {
    for (auto& [name, c] : charts_) {
        std::lock_guard lock(c->mutex);
        std::lock_guard s(storeMutex_);
        try {
            c->ratings = store_.chart(name);
        } catch (...) {
        }
        saved_[name] = c->ratings;
        render(*c);
    }
}

}  // namespace ostrel::server
