/*
 * Turns the text rows of the two level tables into windows and covers keyed by level number. Lines
 * are cut at their separators and each piece goes through strict number readers that answer
 * nullopt for malformed text. The table readers then skip the whole row, so a broken line costs
 * one level, not the table. When two rows carry the same number, the later one replaces the
 * earlier.
 */
#include "server/lib/puzzle_tables.h"

#include <charconv>

#include "server/lib/catalog.h"

namespace ostrel::server {
namespace {

// The parse has to consume the whole string, so "12px" or an empty field gives nullopt, not 12 or
// 0.
std::optional<double> number(const std::string& s) {
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// Reads the whole number between a fixed prefix and suffix: "nt12.jpg" with "nt" and ".jpg" gives
// 12. The strict size test demands at least one character between them and keeps the substr length
// from wrapping below zero.
std::optional<int> counted(const std::string& s, const std::string& prefix, const std::string& suffix) {
    if (s.size() <= prefix.size() + suffix.size() || s.compare(0, prefix.size(), prefix) != 0 ||
        s.compare(s.size() - suffix.size(), suffix.size(), suffix) != 0)
        return std::nullopt;
    auto n = number(s.substr(prefix.size(), s.size() - prefix.size() - suffix.size()));
    if (!n || *n < 0 || *n != int(*n)) return std::nullopt;
    return int(*n);
}

}  // namespace

std::map<int, PuzzleWindow> readPuzzleWindows(const std::filesystem::path& file,
                                              const std::vector<std::string>& roster) {
    std::map<int, PuzzleWindow> out;
    for (const auto& line : readLines(file)) {
        auto cols = split(line, "\t");
        if (cols.size() < 3) continue;
        auto f = split(cols[0], "_");
        if (f.size() != 6) continue;
        auto photo = counted(f[0], "pz", "");
        auto x = number(f[1]), y = number(f[2]), w = number(f[3]), h = number(f[4]), a = number(f[5]);
        if (!photo || !x || !y || !w || !h || !a) continue;
        int member = -1;
        for (size_t i = 0; i < roster.size(); ++i)
            if (roster[i] == cols[1]) member = int(i);
        if (member < 0) continue;
        // For "pz26_8_-90_70_80_348" this stores photo 26 with x 8, y -90, w 70, h 80 and angle
        // 348.
        out[*photo] = {member, cols[2], *x, *y, *w, *h, *a};
    }
    return out;
}

std::optional<std::vector<NameTagCover>> parseNameTagRow(const std::string& row, int& stage) {
    auto halves = split(row, "_PZZ_");
    if (halves.size() != 2) return std::nullopt;
    auto n = counted(halves[0], "nt", ".jpg");
    if (!n) return std::nullopt;
    // The stage is set before the covers are read, so it may have changed even when the result is
    // nullopt; look at the result first.
    stage = *n;
    std::vector<NameTagCover> covers;
    // One malformed cover rejects the whole row. A cover "2_INF_10_-20_RECT_30_40" reads as member
    // 2 at x 10, y -20, sized 30 by 40.
    for (const auto& cover : split(halves[1], "_COVER_")) {
        auto info = split(cover, "_INF_");
        if (info.size() != 2) return std::nullopt;
        auto rect = split(info[1], "_RECT_");
        if (rect.size() != 2) return std::nullopt;
        auto pos = split(rect[0], "_"), size = split(rect[1], "_");
        if (pos.size() != 2 || size.size() != 2) return std::nullopt;
        auto m = number(info[0]), x = number(pos[0]), y = number(pos[1]), w = number(size[0]), h = number(size[1]);
        if (!m || !x || !y || !w || !h || *m < 0 || *m >= Catalog::kMemberCount) return std::nullopt;
        covers.push_back({int(*m), *x, *y, *w, *h});
    }
    return covers;
}

std::map<int, std::vector<NameTagCover>> readNameTagStages(const std::filesystem::path& file) {
    std::map<int, std::vector<NameTagCover>> out;
    for (const auto& line : readLines(file)) {
        int stage = 0;
        if (auto covers = parseNameTagRow(line, stage)) out[stage] = std::move(*covers);
    }
    return out;
}

}  // namespace ostrel::server
