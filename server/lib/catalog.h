#pragma once
// What the app's content names: the lists that decide which chart keys are
// valid, which web photos exist, the webtoons and the level tables whose
// photos the server draws.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/lib/puzzle_tables.h"

namespace ostrel::server {

struct Webtoon {
    std::string title;
    std::string folder;  // path segment under /Webtoon/
    int chapters = 0;
};

// One difference of a Find Differences level, in the photo frame's units
// (origin at the centre, y up).
struct Spot {
    double x = 0, y = 0, w = 0, h = 0;
};

// Numbered placeholder photos of one storage folder: prefix + n + suffix
// for n in [first, last], drawn at width x height (content/bucket/).
struct PhotoSet {
    std::string folder, prefix, suffix;
    int first = 0, last = -1, width = 0, height = 0;
    bool members = false;  // photos of the members, not patterns
};

struct Catalog {
    static constexpr int kSongCount = 99;
    static constexpr int kMemberCount = 7;
    static constexpr int kRhythmSongs = 35;

    int musicVideos = 0;
    int memberPhotos[kMemberCount] = {};
    std::set<std::string> webPhotos;  // relative addresses under /web/
    std::vector<Webtoon> webtoons;
    std::vector<std::string> memberNames;  // roster display names, when known

    // Level tables of the photo games, when their content files exist.
    std::map<std::string, std::vector<Spot>> differences;  // "DFC3" -> spots
    std::vector<std::string> faceMashupLevels;             // "a_1-b_2"
    std::map<std::string, std::vector<int>> memoriesStages;  // Memories photo address -> members left to right
    std::vector<PhotoSet> photoSets;                        // one folder's sets after another
    std::map<int, PuzzleWindow> puzzleWindows;               // Eyes, Noses, Lips: photo number -> window
    std::map<int, std::vector<NameTagCover>> nameTagStages;  // Name Tag: stage -> covers

    // Reads the lists under `contentDir` (the app's content folder). Missing
    // files leave their part empty.
    static Catalog load(const std::filesystem::path& contentDir);

    // Images a chapter of a webtoon has (the first missing one ends it).
    static int imagesInChapter(const std::string& folder, int chapter);
};

// One non-empty line a row, CR LF or LF; a trailing line break is optional.
std::vector<std::string> readLines(const std::filesystem::path& file);
std::vector<std::string> split(const std::string& text, const std::string& sep);
std::optional<std::vector<Spot>> parseDifferenceRow(const std::string& row, std::string& name);

}  // namespace ostrel::server
