/*
 * Turns the plain-text lists of the content folder into one Catalog in memory, which then decides
 * which names exist and what belongs in a drawn photo. Catalog::load does it in a single pass:
 * readLines delivers the rows, split cuts them at textual separators, number checks the numeric
 * fields, and small helpers collect web addresses. Rows that do not fit are mostly skipped without
 * a message, so a typo shows up as an absent entry. The roster has to be read before the puzzle
 * tables, because their member names are resolved against it.
 */
#include "server/lib/catalog.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "server/lib/hash.h"

namespace ostrel::server {
namespace fs = std::filesystem;

// A file that cannot be opened fails at the first getline and so gives an empty list. Callers look
// at row[0] unchecked, which relies on blank lines being dropped here.
std::vector<std::string> readLines(const fs::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) out.push_back(line);
    }
    return out;
}

// Gives one part more than there are separators, so even empty text yields one empty part and
// parts[0] is valid. sep must not be empty, because start moves on by its length.
std::vector<std::string> split(const std::string& text, const std::string& sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(sep, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + sep.size();
    }
}

namespace {

// rfind with position 0 can match only at the start, so it is a prefix test.
bool isRelativeAddress(const std::string& a) {
    return !a.empty() && a.rfind("http://", 0) != 0 && a.rfind("https://", 0) != 0;
}

void addWebPhoto(Catalog& c, const std::string& address) {
    if (isRelativeAddress(address)) c.webPhotos.insert(address);
}

// The whole string has to be a number: "12" gives 12, while "12px", " 12" and an empty field give
// nullopt.
std::optional<double> number(const std::string& s) {
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// "photo _SPLIT_ [url=...][img]thumb[/img][/url]"
void addGalleryLine(Catalog& c, const std::string& line) {
    auto parts = split(line, "_SPLIT_");
    addWebPhoto(c, parts[0]);
    if (parts.size() < 2) return;
    auto img = parts[1].find("[img]");
    if (img == std::string::npos) return;
    // 5 is the length of "[img]" and 12 below that of "[/img][/url]", so
    // "[url=x][img]t/1.jpg[/img][/url]" yields "t/1.jpg".
    std::string thumb = parts[1].substr(img + 5);
    auto end = thumb.find("[/img][/url]");
    if (end != std::string::npos) thumb.erase(end, 12);
    addWebPhoto(c, thumb);
}

}  // namespace

// "DFC3_LVL_10_20_com_30_40_spots_-5_0_com_12_12" gives the name "DFC3" and the spots {10, 20, 30,
// 40} and {-5, 0, 12, 12}. One malformed spot rejects the whole row. name is set before the spots
// are checked, so use it only when a value is returned.
std::optional<std::vector<Spot>> parseDifferenceRow(const std::string& row, std::string& name) {
    auto lvl = split(row, "_LVL_");
    if (lvl.size() != 2) return std::nullopt;
    name = lvl[0];
    std::vector<Spot> spots;
    for (const auto& spot : split(lvl[1], "_spots_")) {
        auto com = split(spot, "_com_");
        if (com.size() != 2) return std::nullopt;
        auto pos = split(com[0], "_"), size = split(com[1], "_");
        if (pos.size() != 2 || size.size() != 2) return std::nullopt;
        auto x = number(pos[0]), y = number(pos[1]), w = number(size[0]), h = number(size[1]);
        if (!x || !y || !w || !h) return std::nullopt;
        spots.push_back({*x, *y, *w, *h});
    }
    return spots;
}

Catalog Catalog::load(const fs::path& dir) {
    Catalog c;
    const fs::path online = dir / "online";

    // Music videos: "code_MV_title_MV_thumbnail".
    auto mv = readLines(online / "mv_list.txt");
    // Counts each line, even one with too few fields to name a thumbnail.
    c.musicVideos = int(mv.size());
    for (const auto& line : mv) {
        auto f = split(line, "_MV_");
        if (f.size() >= 3) addWebPhoto(c, f[2]);
    }
    // One photo address a line, one list per member.
    for (int m = 0; m < kMemberCount; ++m) {
        auto lines = readLines(online / ("member_photos_" + std::to_string(m) + ".txt"));
        c.memberPhotos[m] = int(lines.size());
        for (const auto& l : lines) addWebPhoto(c, l);
    }
    for (const auto& l : readLines(online / "gallery.txt")) addGalleryLine(c, l);
    const auto memoriesPhotos = readLines(online / "memories_photos.txt");
    for (const auto& l : memoriesPhotos) addWebPhoto(c, l);
    // "title <TAB> address"
    for (const auto& l : readLines(online / "mv_scenes.tsv")) {
        auto f = split(l, "\t");
        if (f.size() >= 2) addWebPhoto(c, f[1]);
    }
    // "title <TAB> folder <TAB> chapters"
    for (const auto& l : readLines(online / "webtoons.tsv")) {
        auto f = split(l, "\t");
        if (f.size() < 3) continue;
        auto n = number(f[2]);
        std::string folder = f[1];
        while (!folder.empty() && folder.back() == '/') folder.pop_back();
        if (n && *n > 0 && !folder.empty()) c.webtoons.push_back({f[0], folder, int(*n)});
    }
    // The roster: "name <TAB> birthday", one member a line.
    for (const auto& l : readLines(dir / "roster.tsv"))
        if (l[0] != '#') c.memberNames.push_back(split(l, "\t")[0]);

    // Level tables written by the puzzle games, one row a line.
    for (const auto& row : readLines(dir / "puzzle" / "find_differences.txt")) {
        std::string name;
        // A repeated level name replaces the spots of the earlier row.
        if (auto spots = parseDifferenceRow(row, name)) c.differences[name] = *spots;
    }
    c.faceMashupLevels = readLines(dir / "puzzle" / "face_mashup.txt");
    // Memories: stage n's members (roster names, left to right) on line n,
    // drawn into the photo at line n of the photo list.
    size_t stage = 0;
    for (const auto& row : readLines(dir / "puzzle" / "memories.txt")) {
        // Skipped before ++stage, so comment rows do not shift the pairing of stages with photos.
        if (row[0] == '#') continue;
        std::vector<int> members;
        for (const auto& name : split(row, " ")) {
            // A member's number is the position in the roster; names not found there are left out
            // and the others keep their order.
            auto it = std::find(c.memberNames.begin(), c.memberNames.end(), name);
            if (it != c.memberNames.end()) members.push_back(int(it - c.memberNames.begin()));
        }
        if (stage < memoriesPhotos.size()) c.memoriesStages[memoriesPhotos[stage]] = members;
        ++stage;
    }
    c.puzzleWindows = readPuzzleWindows(dir / "puzzle" / "eyes_noses_lips.txt", c.memberNames);
    c.nameTagStages = readNameTagStages(dir / "puzzle" / "name_tag.txt");

    // Storage folders of numbered photos: bucket/<Folder>.tsv, one set a line
    // "prefix <TAB> first <TAB> last <TAB> suffix <TAB> width <TAB> height",
    // and "<TAB> members" for photos of the members rather than patterns.
    std::error_code ec;
    std::vector<fs::path> sets;
    for (fs::directory_iterator it(dir / "bucket", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".tsv") sets.push_back(it->path());
    // Directory order is unspecified. Sorting fixes which set comes first, which matters when two
    // sets could hold the same file name.
    std::sort(sets.begin(), sets.end());
    for (const auto& file : sets)
        for (const auto& l : readLines(file)) {
            if (l[0] == '#') continue;
            auto f = split(l, "\t");
            if (f.size() != 6 && !(f.size() == 7 && f[6] == "members")) continue;
            auto first = number(f[1]), last = number(f[2]), w = number(f[4]), h = number(f[5]);
            // A set with first above last passes this test but holds no photo.
            if (!first || !last || !w || !h || *w <= 0 || *h <= 0 || *w > 4096 || *h > 4096) continue;
            c.photoSets.push_back(
                {file.stem().string(), f[0], f[3], int(*first), int(*last), int(*w), int(*h), f.size() == 7});
        }
    return c;
}

// The remainder is 0 to 36, hence 8 to 44. The count is recomputed from the name on each call, so
// it needs no storage.
int Catalog::imagesInChapter(const std::string& folder, int chapter) {
    // Between 8 and 44 images, fixed per chapter.
    return 8 + int(fnv1a(folder + "/" + std::to_string(chapter)) % 37);
}

}  // namespace ostrel::server
