/*
 * Finds a table of names somewhere under a content directory and returns it as a list whose
 * position is the index or id. Candidate files are collected by file name, sorted by path and
 * tried in turn, JSON through one parser and everything else as tab-separated text. Both parsers
 * answer unusable content with an empty list, which makes the search move on to the next file. A
 * separate built-in title list is also offered, but the search doesn't fall back to it by itself.
 */
#include "assetgen/content_names.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

#include "core/save/game_titles.h"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

std::string lower(std::string s) {
    // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
    // for non-ASCII bytes.
    for (auto& c : s) c = char(std::tolower((unsigned char)c));
    return s;
}

bool isInteger(const std::string& s) {
    // Digits only, so a sign, a decimal point or an empty string doesn't count.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \r\n\t"), b = s.find_last_not_of(" \r\n\t");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// TSV: "id<TAB>value" or one value a line; a header row and # comments skipped.
std::vector<std::string> parseTsv(const std::string& text) {
    // Ordered by id, so the last key is the highest one. A repeated id keeps its latest value.
    std::map<int, std::string> byId;
    std::vector<std::string> inOrder;
    std::istringstream in(text);
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream ls(line);
        std::string f;
        while (std::getline(ls, f, '\t')) fields.push_back(trim(f));
        // Only the first line that is neither blank nor a comment can be a header.
        if (first) {
            first = false;
            static const char* headers[] = {"id", "index", "n", "name", "title", "number"};
            if (std::find(std::begin(headers), std::end(headers), lower(fields[0])) != std::end(headers) &&
                !isInteger(fields[0]))
                continue;
        }
        if (fields.size() >= 2 && isInteger(fields[0]))
            byId[std::stoi(fields[0])] = fields[1];
        else
            inOrder.push_back(fields[0]);
    }
    // Once any row has an id, lines without one are left out of the result.
    if (byId.empty()) return inOrder;
    // Ids become positions, with gaps left empty: ids 1 and 3 give four entries, of which 0 and 2
    // are blank.
    std::vector<std::string> out(size_t(byId.rbegin()->first) + 1);
    for (auto& [id, v] : byId) out[size_t(id)] = v;
    return out;
}

// The order of fields is their priority: the first one present as a string wins.
std::vector<std::string> fromJsonArray(const nlohmann::json& a, const std::vector<std::string>& fields) {
    std::vector<std::string> out;
    for (const auto& e : a) {
        if (e.is_string()) {
            out.push_back(e.get<std::string>());
            continue;
        }
        std::string v;
        if (e.is_object())
            for (const auto& f : fields)
                if (e.contains(f) && e[f].is_string()) {
                    v = e[f].get<std::string>();
                    break;
                }
        // An element without a usable name still adds an empty string, so later names keep their
        // index.
        out.push_back(v);
    }
    return out;
}

std::vector<std::string> parseJson(const std::string& text, const std::vector<std::string>& fields) {
    // With exceptions turned off, malformed text yields a discarded value instead of a throw.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return {};
    if (j.is_array()) return fromJsonArray(j, fields);
    if (j.is_object())
        for (const auto& [key, value] : j.items())
            if (value.is_array()) return fromJsonArray(value, fields);
    return {};
}

} // namespace

// Stems must be lower case, since only the file name is lowered. The stem "games" matches
// Games.json and games.en.tsv, but not games2.json.
std::vector<std::string> readNameTable(const fs::path& contentDir, const std::vector<std::string>& stems,
                                       const std::vector<std::string>& jsonFields) {
    std::error_code ec;
    if (!fs::is_directory(contentDir, ec)) return {};
    std::vector<fs::path> found;
    for (auto it = fs::recursive_directory_iterator(contentDir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::string name = lower(it->path().filename().string());
        for (const auto& stem : stems)
            if (name.rfind(stem + ".", 0) == 0) found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());  // the same choice on every run
    for (const auto& p : found) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        std::string ext = lower(p.extension().string());
        auto values = ext == ".json" ? parseJson(ss.str(), jsonFields) : parseTsv(ss.str());
        // The first file in path order with any entries wins; the order of the stems has no
        // influence.
        if (!values.empty()) return values;
    }
    return {};
}

const std::vector<std::string>& builtInGameTitles() {
    static const std::vector<std::string> titles(ostrel::kGameTitles.begin(), ostrel::kGameTitles.end());
    return titles;
}

} // namespace assetgen
