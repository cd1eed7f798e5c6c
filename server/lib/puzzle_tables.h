#pragma once
// The level tables of Eyes, Noses, Lips and Name Tag as the server reads
// them, so the photos it draws match the windows and covers of the app.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ostrel::server {

// One window of Eyes, Noses, Lips: "pz26_8_-90_70_80_348 <TAB> name <TAB> part",
// in the 16:9 photo frame's units (origin at the centre, y up).
struct PuzzleWindow {
    int member = 0;            // roster index of the answer
    std::string feature;       // "eyes", "eye", "nose" or "lips"
    double x = 0, y = 0, w = 0, h = 0, angle = 0;
};

// One cover of a Name Tag stage, in the group photo's units.
struct NameTagCover {
    int member = 0;
    double x = 0, y = 0, w = 0, h = 0;
};

// "pz<N>" rows keyed by N; rows that do not read, or name no roster member, are skipped.
std::map<int, PuzzleWindow> readPuzzleWindows(const std::filesystem::path& file,
                                              const std::vector<std::string>& roster);
// "nt<N>.jpg_PZZ_..." rows keyed by N.
std::map<int, std::vector<NameTagCover>> readNameTagStages(const std::filesystem::path& file);
std::optional<std::vector<NameTagCover>> parseNameTagRow(const std::string& row, int& stage);

}  // namespace ostrel::server
