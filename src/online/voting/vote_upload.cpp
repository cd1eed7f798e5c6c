#include "online/voting/vote_upload.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <mutex>

#include "online/voting/elo.h"
#include "platform/engine/clock.h"
#include "platform/engine/log.h"

namespace ostrel::voting {

std::optional<int> decimalInteger(const std::string& text) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
    return v;
}

std::optional<int> decimalInteger(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        auto v = value.get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return int(v);
    }
    if (value.is_string()) return decimalInteger(value.get<std::string>());
    return std::nullopt;
}

nlohmann::json chartChildren(const nlohmann::json& node) {
    if (node.is_object()) return node;
    nlohmann::json out = nlohmann::json::object();
    if (node.is_array())
        for (std::size_t i = 0; i < node.size(); ++i)
            if (!node[i].is_null()) out[std::to_string(i)] = node[i];
    return out;
}

std::map<int, int> ratingsAfterTournament(const nlohmann::json& node, const std::vector<int>& entrants,
                                          const std::vector<MatchRecord>& records) {
    // A chart read as an object is used as it is; only an array is converted.
    const nlohmann::json converted = node.is_object() ? nlohmann::json() : chartChildren(node);
    const nlohmann::json& children = node.is_object() ? node : converted;
    std::map<int, int> ratings;
    for (int id : entrants) {
        auto it = children.find(std::to_string(id));
        ratings[id] = it == children.end() ? defELO : decimalInteger(*it).value_or(0);
    }
    for (const MatchRecord& r : records) {
        auto a = ratings.find(r.first), b = ratings.find(r.second);
        if (a == ratings.end() || b == ratings.end()) continue;
        CalculateTheELO(a->second, b->second, r.winner);
    }
    return ratings;
}

nlohmann::json withRatings(const nlohmann::json& node, const std::map<int, int>& ratings) {
    nlohmann::json out = chartChildren(node);
    for (const auto& [id, rating] : ratings) out[std::to_string(id)] = rating;
    return out;
}

// One random device for every upload: making one costs about as much as
// all the JSON work of a write.
unsigned VoteUpload::jitterSeed() {
    static std::mutex mutex;
    static std::random_device device;
    std::lock_guard lock(mutex);
    return device();
}

double VoteUpload::engineClock() { return Time::unscaledTime(); }

double VoteUpload::steadyClock() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

VoteUpload::VoteUpload(rtdb::Reference node, std::vector<int> entrants, std::vector<MatchRecord> records,
                       int maxAttempts, Clock clock)
    : node_(std::move(node)), entrants_(std::move(entrants)), records_(std::move(records)),
      maxAttempts_(maxAttempts), clock_(std::move(clock)), jitter_(jitterSeed()) {
    task_ = node_.get();
}

// Full jitter: players refused together spread over the whole window.
double VoteUpload::backoff() {
    double window = std::min(kMaxBackoff, kFirstBackoff * double(1 << std::min(attempts_ - 1, 16)));
    return std::uniform_real_distribution<double>(0.0, window)(jitter_);
}

void VoteUpload::write(const nlohmann::json& node, const std::string& etag) {
    ++attempts_;
    ratings_ = ratingsAfterTournament(node, entrants_, records_);
    task_ = node_.setIfUnchanged(withRatings(node, ratings_), etag);
    state_ = State::Writing;
}

bool VoteUpload::isDone() {
    if (state_ == State::Written || state_ == State::Failed) return true;
    if (state_ == State::BackingOff) {
        if (clock_() < resumeAt_) return false;
        // Read afresh: the node has most likely moved on during the wait.
        task_ = node_.get();
        state_ = State::Reading;
        return false;
    }
    if (!task_->isDone()) return false;
    const rtdb::Task& t = *task_;
    if (state_ == State::Reading) {
        if (!t.isCompleted()) {
            log::warn("votes: reading " + node_.path() + " failed: " + t.error());
            state_ = State::Failed;
            return true;
        }
        // The node is used before write() replaces the task that holds it.
        write(t.value(), t.etag());
        return false;
    }
    // Taken: what the server answers with is not needed.
    if (t.isAccepted()) {
        state_ = State::Written;
        return true;
    }
    // Someone else wrote first. The refusal carries the node as it is now,
    // so the first retry writes from it at once: two players finishing
    // together both get through without a wait. Later refusals mean a busy
    // chart: wait a little, then read it afresh.
    if (t.isConflict() && attempts_ == 1 && maxAttempts_ > 1) {
        write(t.value(), t.etag());
        return false;
    }
    if (t.isConflict() && attempts_ < maxAttempts_) {
        resumeAt_ = clock_() + backoff();
        state_ = State::BackingOff;
        return false;
    }
    contended_ = t.isConflict();
    log::warn("votes: writing " + node_.path() + " failed after " + std::to_string(attempts_) +
              " attempts: " + (contended_ ? std::string("the chart kept changing") : t.error()));
    state_ = State::Failed;
    return true;
}

}  // namespace ostrel::voting
