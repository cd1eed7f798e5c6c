// Sending a finished tournament to its chart node: a read-modify-write. The
// node is read once with its ETag, each of the sixteen entries starts from
// its stored rating, the fifteen matches are applied in playing order so
// every change adds up, and the node goes back with a conditional write.
// When another player wrote in between, the write is refused with the node
// as it is now; the ratings are worked out again from that, a bounded number
// of times, each after a random wait that doubles with every refusal (so
// players who collide once do not collide again in step). Only the sixteen
// entries change; every other child is written back as it was read.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "online/voting/bracket.h"
#include "platform/rtdb/rtdb.h"

namespace ostrel::voting {

// A decimal integer: a JSON integer, or text that is one ("1207", "-3").
std::optional<int> decimalInteger(const std::string& text);
std::optional<int> decimalInteger(const nlohmann::json& value);

// A chart node as an object of children: null becomes empty, and an array
// (the database answers so for small integer keys) becomes keys "0", "1", ...
nlohmann::json chartChildren(const nlohmann::json& node);

// The entries' ratings after the matches: each starts from its stored value
// (1200 when the node has no such child, 0 when the value is no integer).
std::map<int, int> ratingsAfterTournament(const nlohmann::json& node, const std::vector<int>& entrants,
                                          const std::vector<MatchRecord>& records);

// The node with these entries set and every other child as it was.
nlohmann::json withRatings(const nlohmann::json& node, const std::map<int, int>& ratings);

class VoteUpload {
public:
    static constexpr int kMaxAttempts = 16;
    // Attempt 2 follows the first refusal at once, from the node the refusal
    // carries; the wait before attempt n + 1 > 2 is drawn from
    // [0, min(kMaxBackoff, kFirstBackoff * 2^(n-1))].
    static constexpr double kFirstBackoff = 0.05;  // seconds
    static constexpr double kMaxBackoff = 1.6;     // seconds

    // Seconds on some steady clock; the waits between attempts are measured on it.
    using Clock = std::function<double()>;
    // The engine's unscaled clock (the scene's frames drive the upload).
    static double engineClock();
    // Real time, for uploads driven outside the frame loop (tools, tests).
    static double steadyClock();

    VoteUpload(rtdb::Reference node, std::vector<int> entrants, std::vector<MatchRecord> records,
               int maxAttempts = kMaxAttempts, Clock clock = &VoteUpload::engineClock);

    // Advances the exchange with the database; true once it succeeded or gave up.
    bool isDone();
    bool succeeded() const { return state_ == State::Written; }
    // Gave up because every write was refused for another player's: the
    // chart is busy, the connection is fine.
    bool contended() const { return state_ == State::Failed && contended_; }
    int attempts() const { return attempts_; }
    // The written ratings of the entries (after success).
    const std::map<int, int>& ratings() const { return ratings_; }

private:
    enum class State { Reading, Writing, BackingOff, Written, Failed };
    void write(const nlohmann::json& node, const std::string& etag);
    double backoff();
    static unsigned jitterSeed();

    rtdb::Reference node_;
    std::vector<int> entrants_;
    std::vector<MatchRecord> records_;
    int maxAttempts_;
    int attempts_ = 0;
    State state_ = State::Reading;
    rtdb::TaskPtr task_;
    std::map<int, int> ratings_;
    Clock clock_;
    double resumeAt_ = 0;
    bool contended_ = false;
    std::minstd_rand jitter_;
};

}  // namespace ostrel::voting
