/*
 * Answers reads and writes on a JSON tree whose single top node holds a minimum version and the
 * charts. A raw path is cut into decoded segments first; get, patch and put then take those
 * segments. Reads go through nodeAt, which pairs the node's text with its ETag, and may be sorted
 * and cut to the highest values. Writes pass the path, key and rating checks before they reach the
 * shared ChartBook, whose update runs a callback that changes the ratings. Refusals come back as a
 * status with a JSON error body.
 */
#include "server/lib/database.h"

#include <charconv>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "server/lib/hash.h"
#include "server/lib/paths.h"

namespace ostrel::server {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr std::string_view kRoot = "Ostrel_Voting";
// Sits beside the charts but is no chart: it can be read, while a patch or put to it gets 403.
constexpr std::string_view kMinVersion = "MinimumVersion";

// The reason may quote the request (a key, a parameter) with bytes that are
// no text; they are replaced, so a refusal stays a refusal and not a 500.
DbAnswer error(int status, const std::string& why) {
    // The first three arguments are dump's defaults, given only to reach the error handler; the
    // default handler would throw on invalid UTF-8.
    return {status, json{{"error", why}}.dump(-1, ' ', false, json::error_handler_t::replace), ""};
}

// These names must agree with chartSize. A name added here alone would show up inside the voting
// node, yet its own path would read as null and refuse writes.
std::vector<std::string> chartNames() {
    std::vector<std::string> n{"Best_Song", "Best_MV"};
    for (int m = 0; m < Catalog::kMemberCount; ++m) n.push_back("Best_Photo_" + std::to_string(m));
    return n;
}

// Firebase's order by value: null, false, true, numbers, strings, objects.
int typeRank(const json& v) {
    if (v.is_null()) return 0;
    if (v.is_boolean()) return v.get<bool>() ? 2 : 1;
    if (v.is_number()) return 3;
    if (v.is_string()) return 4;
    return 5;
}

// Values of different types compare by rank alone. Two nulls, two equal booleans or two objects
// count as equal, so a stable sort leaves them in the order they came.
bool lessByValue(const json& a, const json& b) {
    int ra = typeRank(a), rb = typeRank(b);
    if (ra != rb) return ra < rb;
    if (ra == 3) return a.get<double>() < b.get<double>();
    if (ra == 4) return a.get<std::string>() < b.get<std::string>();
    return false;
}

// The whole string must be the number: "20" gives 20, while "", "0", "+5", "20x" and a value too
// large for an int give nullopt.
std::optional<int> positiveInt(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < 1) return std::nullopt;
    return v;
}

}  // namespace

// "Ostrel_Voting/Best_Song.json" gives the two segments Ostrel_Voting and Best_Song. Only the last
// ".json" is removed, so "a.b.json" still has a dot in its key and is refused.
std::optional<std::vector<std::string>> parseDbPath(std::string_view raw) {
    constexpr std::string_view ext = ".json";
    if (raw.size() < ext.size() || raw.substr(raw.size() - ext.size()) != ext) return std::nullopt;
    raw.remove_suffix(ext.size());
    std::vector<std::string> segs;
    if (raw.empty()) return segs;  // "/db/.json": the root
    // One slash before the suffix is dropped, so "Best_Song/.json" names the same node as
    // "Best_Song.json".
    if (raw.back() == '/') raw.remove_suffix(1);
    auto joined = decodeSegments(raw);
    if (!joined) return std::nullopt;
    for (auto& s : split(*joined, "/")) {
        // Firebase keys may not hold these either.
        if (s.find_first_of(".#$[]") != std::string::npos) return std::nullopt;
        segs.push_back(std::move(s));
    }
    return segs;
}

// The catalog is held by reference and must outlive this object, since chartSize reads it on later
// calls.
Database::Database(Store& store, const Catalog& catalog) : catalog_(catalog), charts_(store, chartNames()) {}

std::string Database::etagOf(const std::string& text) { return etagOfText(text); }

int Database::chartSize(std::string_view chart) const {
    if (chart == "Best_Song") return Catalog::kSongCount;
    if (chart == "Best_MV") return catalog_.musicVideos;
    constexpr std::string_view photo = "Best_Photo_";
    // Exactly one character may follow the prefix: "Best_Photo_3" has 12 and gives member 3. A
    // two-digit member number would not match, so this form serves ten members at most.
    if (chart.size() == photo.size() + 1 && chart.substr(0, photo.size()) == photo) {
        int m = chart.back() - '0';
        if (m >= 0 && m < Catalog::kMemberCount) return catalog_.memberPhotos[m];
    }
    return -1;
}

bool Database::isChartPath(const std::vector<std::string>& p) const {
    return p.size() == 2 && p[0] == kRoot && chartSize(p[1]) >= 0;
}

// Gives the id for a key of this chart, or nullopt. The length cap comes before the conversion.
// With 99 entries "98" passes and "99" does not; for an unknown chart chartSize is -1, so no id
// passes.
std::optional<std::int64_t> Database::validKey(std::string_view chart, std::string_view key) const {
    // Canonical decimal only, so "07" cannot stand beside "7".
    if (key.empty() || key.size() > 6 || (key.size() > 1 && key[0] == '0')) return std::nullopt;
    std::int64_t id = 0;
    auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (ec != std::errc() || p != key.data() + key.size() || id < 0 || id >= chartSize(chart)) return std::nullopt;
    return id;
}

// Builds the JSON text for a node at any depth. What does not exist reads as "null" and not as an
// error, so get answers it with 200, as Firebase does.
std::string Database::valueAt(const std::vector<std::string>& p) {
    auto votingNode = [&] {
        json v = json::object();
        v[std::string(kMinVersion)] = charts_.minimumVersion();
        for (const auto& c : chartNames()) {
            json cj = json::parse(*charts_.read(c).json);
            // A chart whose text is null is left out of the parent, since Firebase keeps no null
            // children.
            if (!cj.is_null()) v[c] = std::move(cj);
        }
        return v;
    };
    if (p.empty()) return json{{std::string(kRoot), votingNode()}}.dump();
    if (p[0] != kRoot) return "null";
    if (p.size() == 1) return votingNode().dump();
    if (p[1] == kMinVersion) return p.size() == 2 ? std::to_string(charts_.minimumVersion()) : "null";
    if (chartSize(p[1]) < 0) return "null";
    if (p.size() == 2) return *charts_.read(p[1]).json;
    if (p.size() == 3) {
        auto id = validKey(p[1], p[2]);
        if (!id) return "null";
        auto r = charts_.rating(p[1], *id);
        return r ? std::to_string(*r) : "null";
    }
    return "null";
}

ChartBook::Node Database::nodeAt(const std::vector<std::string>& p) {
    // A chart's text and ETag are kept ready: the common read costs no work.
    if (isChartPath(p)) return charts_.read(p[1]);
    // Other nodes are built on each read, and the ETag is taken from that same text, so the two
    // belong together.
    auto text = std::make_shared<const std::string>(valueAt(p));
    return {text, etagOf(*text)};
}

// Checks the query, reads the node once, then sorts and cuts it if orderBy was given. The answer
// keeps the ETag of the whole node even when the body holds only part of it.
DbAnswer Database::get(const std::vector<std::string>& path, const Params& params) {
    std::optional<int> limitToLast;
    bool ordered = false;
    for (const auto& [k, v] : params) {
        if (k == "orderBy") {
            if (v != "\"$value\"") return error(400, "only orderBy=\"$value\" is supported");
            ordered = true;
        } else if (k == "limitToLast") {
            limitToLast = positiveInt(v);
            if (!limitToLast || *limitToLast > kMaxLimit) return error(400, "limitToLast must be 1 to 1000");
        } else if (k != "print" && k != "format") {
            return error(400, "unknown query parameter " + k);
        }
    }
    // This waits for the end of the loop because the multimap is walked in key order, where
    // limitToLast comes before orderBy.
    if (limitToLast && !ordered) return error(400, "limitToLast needs orderBy");

    ChartBook::Node node = nodeAt(path);
    DbAnswer a{200, *node.json, node.etag};
    if (!ordered) return a;

    // The N highest values, emitted lowest first.
    ordered_json out = ordered_json::object();
    if (isChartPath(path)) {
        // ordered_json keeps this insertion order; plain json would sort the ids as text and put
        // "10" before "9". Without limitToLast a chart is still cut to kMaxLimit entries.
        for (const auto& [id, rating] : charts_.top(path[1], limitToLast.value_or(kMaxLimit)))
            out[std::to_string(id)] = rating;
    } else {
        json v = json::parse(*node.json);
        // A plain value or null has no children to order, so it is returned as it is.
        if (!v.is_object()) return a;
        std::vector<std::pair<std::string, json>> sorted;
        for (auto& [k, val] : v.items()) sorted.emplace_back(k, val);
        // items() walks the object by key, and the stable sort keeps that order among equal
        // values.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& x, const auto& y) { return lessByValue(x.second, y.second); });
        std::size_t n = limitToLast ? std::size_t(*limitToLast) : sorted.size();
        // With 5 children and a limit of 2 this starts at index 3 and emits the last two; a limit
        // of 5 or more starts at 0.
        std::size_t first = sorted.size() > n ? sorted.size() - n : 0;
        for (std::size_t i = first; i < sorted.size(); ++i) out[sorted[i].first] = sorted[i].second;
    }
    // An empty result is written as null, because Firebase has no empty objects.
    a.body = out.empty() ? "null" : out.dump();
    return a;
}

// Stops at the first bad child, when out may already hold earlier ones; both callers then drop it,
// so a refused body changes nothing.
std::optional<DbAnswer> Database::readEntries(const std::string& chart, const json& j,
                                              Store::Ratings& out) const {
    for (auto& [key, value] : j.items()) {
        auto id = validKey(chart, key);
        if (!id) return error(403, "no entry " + key + " in " + chart);
        // A null, which deletes a child in Firebase, is refused here too, and so is 5.0, which
        // parses as a floating-point number.
        if (!value.is_number_integer()) return error(400, "rating of " + key + " is not an integer");
        std::int64_t v = value.get<std::int64_t>();
        if (v < kMinRating || v > kMaxRating) return error(403, "rating of " + key + " out of range");
        out[*id] = v;
    }
    return std::nullopt;
}

// Merges the given children into the chart: {"7": 120} sets entry 7 and leaves the rest. No
// If-Match is asked for, and the answer repeats the children sent, not the whole chart.
DbAnswer Database::patch(const std::vector<std::string>& path, std::string_view body) {
    if (!isChartPath(path)) return error(403, "only the chart nodes are writable");
    json j = json::parse(body, nullptr, false);
    if (j.is_discarded()) return error(400, "malformed JSON");
    if (!j.is_object()) return error(400, "an update is an object of children");
    Store::Ratings entries;
    if (auto refused = readEntries(path[1], j, entries)) return *refused;
    // An empty object changes nothing, so it is answered without calling update.
    if (entries.empty()) return {200, j.dump(), ""};
    auto outcome = charts_.update(path[1], [&](Store::Ratings& r, const ChartBook::Node&) {
        for (const auto& [id, v] : entries) r[id] = v;
        return true;
    });
    if (outcome != ChartBook::Outcome::Saved) return error(503, "the write could not be saved");
    return {200, j.dump(), ""};
}

// Replaces a whole chart or one entry, provided If-Match carries the ETag of the current text.
// Path, key and body are checked before the chart is touched; only the ETag and the kept entries
// need its current state.
DbAnswer Database::put(const std::vector<std::string>& path, std::string_view body, std::optional<std::string> ifMatch) {
    bool chart = isChartPath(path);
    bool entry = path.size() == 3 && path[0] == kRoot && chartSize(path[1]) >= 0;
    if (!chart && !entry) return error(403, "only the chart nodes are writable");
    if (entry && !validKey(path[1], path[2])) return error(403, "no entry " + path[2] + " in " + path[1]);
    json j = json::parse(body, nullptr, false);
    if (j.is_discarded()) return error(400, "malformed JSON");
    if (!ifMatch) return error(428, "a write needs If-Match");

    Store::Ratings entries;
    if (chart) {
        if (!j.is_object()) return error(400, "a chart is an object of children");
        if (auto refused = readEntries(path[1], j, entries)) return *refused;
    } else {
        if (!j.is_number_integer()) return error(400, "a rating is an integer");
        std::int64_t v = j.get<std::int64_t>();
        if (v < kMinRating || v > kMaxRating) return error(403, "rating out of range");
        entries[*validKey(path[1], path[2])] = v;
    }

    // Compare and write under the chart's lock, so two writers cannot both win.
    auto unquote = [](std::string s) {
        // The tag matches with or without its quotes. A weak tag such as W/"x" does not begin with
        // a quote, stays as it is and does not match.
        if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
        return s;
    };
    auto entryText = [&](const Store::Ratings& r) {
        // A missing entry counts as "null", the same text get gives for it, so the ETag from that
        // read allows the first write of the entry.
        auto it = r.find(*validKey(path[1], path[2]));
        return it == r.end() ? std::string("null") : std::to_string(it->second);
    };
    std::optional<DbAnswer> refused;
    std::string nowText;
    ChartBook::Node written;
    auto outcome = charts_.update(path[1], [&](Store::Ratings& r, const ChartBook::Node& node) {
        std::string current = chart ? *node.json : entryText(r);
        std::string tag = chart ? node.etag : etagOf(current);
        if (unquote(*ifMatch) != unquote(tag)) {
            // The current text and tag go back with the 412, so the client can merge and try again
            // without another read.
            refused = DbAnswer{412, current, tag};
            return false;
        }
        if (chart) {
            // A whole chart comes back with every entry it had (the app's vote
            // upload rewrites it so); a write that would drop entries erases
            // other players' votes and is refused.
            for (const auto& kept : r)
                if (!entries.count(kept.first)) {
                    refused = error(403, "a chart write keeps every entry it had");
                    return false;
                }
            // By now each old key is known to be in entries, so this changes or adds ratings but
            // removes none.
            r = entries;
        } else {
            for (const auto& [id, v] : entries) r[id] = v;
            // Taken inside the callback, so a later write cannot slip into this answer.
            nowText = entryText(r);
        }
        return true;
    }, &written);
    // Looked at before the outcome, so a refusal made in the callback is reported as 412 or 403
    // and not as a failed save.
    if (refused) return *refused;
    if (outcome != ChartBook::Outcome::Saved) return error(503, "the write could not be saved");
    // Another write may already have followed; the answer is this one's result.
    if (chart) return {200, *written.json, written.etag};
    return {200, nowText, etagOf(nowText)};
}

}  // namespace ostrel::server
