#pragma once
// The realtime database's REST subset over the Store, with the access
// rules: only the chart nodes under "Ostrel_Voting" are writable, only with
// keys that are ids of that chart and integer ratings in range.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "server/lib/catalog.h"
#include "server/lib/charts.h"
#include "server/lib/store.h"

namespace ostrel::server {

struct DbAnswer {
    int status = 200;
    std::string body;  // JSON
    std::string etag;  // empty: no ETag header
};

// "/db/<path>.json" with the "/db/" already removed: the decoded segments.
// nullopt for anything malformed ("..", encoded separators, no ".json").
std::optional<std::vector<std::string>> parseDbPath(std::string_view rawPathAfterDb);

class Database {
public:
    static constexpr std::int64_t kMinRating = 0;
    static constexpr std::int64_t kMaxRating = 5000;
    static constexpr int kMaxLimit = 1000;

    Database(Store& store, const Catalog& catalog);

    using Params = std::multimap<std::string, std::string>;  // decoded query
    DbAnswer get(const std::vector<std::string>& path, const Params& params);
    DbAnswer patch(const std::vector<std::string>& path, std::string_view body);
    DbAnswer put(const std::vector<std::string>& path, std::string_view body, std::optional<std::string> ifMatch);

    // The chart's id range: songs 0..98, music videos and photos by list
    // length; -1 when `chart` is not a chart name.
    int chartSize(std::string_view chart) const;
    static std::string etagOf(const std::string& jsonText);

private:
    std::string valueAt(const std::vector<std::string>& path);  // JSON text, "null" when absent
    ChartBook::Node nodeAt(const std::vector<std::string>& path);  // the text with its ETag
    bool isChartPath(const std::vector<std::string>& path) const;
    std::optional<std::int64_t> validKey(std::string_view chart, std::string_view key) const;
    // Checks every child of a chart write (a JSON object); the refusal if any is bad.
    std::optional<DbAnswer> readEntries(const std::string& chart, const nlohmann::json& children,
                                        Store::Ratings& out) const;

    const Catalog& catalog_;
    ChartBook charts_;
};

}  // namespace ostrel::server
