#pragma once
// Level photos drawn from the members' portraits so that the level tables
// can be solved by looking: the photo of an Eyes, Noses, Lips window puts
// the answer's eyes, nose or lips inside the window, turned with it; a
// Name Tag group photo puts each covered member's face under its cover.
#include <string>
#include <vector>

#include "server/lib/puzzle_tables.h"

namespace ostrel::server {

// The 16:9 frame of Eyes, Noses, Lips photos, in the window rows' units.
inline constexpr double kPuzzleFrameW = 720, kPuzzleFrameH = 405;
inline constexpr int kPuzzlePhotoW = 1280, kPuzzlePhotoH = 720;
// The 3:2 frame of Name Tag group photos, in the cover rows' units.
inline constexpr double kNameTagFrameW = 720, kNameTagFrameH = 480;
inline constexpr int kNameTagPhotoW = 1080, kNameTagPhotoH = 720;

// `name` picks the backdrop and the pose; without a window (no table) the
// photo is a portrait of member `fallbackMember`.
std::string puzzlePhotoJpeg(const std::string& name, const PuzzleWindow* window, int fallbackMember);
// The covered members under their covers and, where there is room, one or
// two others beside them.
std::string nameTagPhotoJpeg(const std::string& name, const std::vector<NameTagCover>& covers);
// A music-video still: one to three members on a backdrop, all picked by
// `name`, so every still looks different and stays the same.
std::string musicVideoStillJpeg(const std::string& name, int w, int h);

}  // namespace ostrel::server
