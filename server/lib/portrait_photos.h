#pragma once
// Level photos drawn from the members' portraits so that the level tables
// can be solved by looking: the photo of an Eyes, Noses, Lips window puts
// the answer's eyes, nose or lips inside the window, turned with it; a
// Name Tag group photo puts each covered member's face under its cover.
#include <string>
#include <vector>

#include <assetgen/image.h>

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

// Member `member` alone (voting, the member pages): `name` picks the pose,
// the crop and the backdrop.
std::string memberPortraitJpeg(const std::string& name, int member, int w, int h);
// One to three members side by side (the gallery, the reward photos, the
// Find Differences levels, the music-video stills): who, how and the backdrop picked by `name`.
assetgen::Image groupPhoto(const std::string& name, int w, int h);
std::string groupPhotoJpeg(const std::string& name, int w, int h);
// A Memories group photo: the members side by side, left to right as
// listed, each in the colour they always wear.
std::string memoriesPhotoJpeg(const std::string& name, const std::vector<int>& members, int w, int h);
// A Face mash up photo: a source photo of one member, or the blend of two
// (a level ID "a_1-b_2"), as head portraits. Names are roster names in
// lower case, digits ignored; one that names nobody draws member 0.
std::string mashupFaceJpeg(const std::string& name, const std::string& fileStem,
                           const std::vector<std::string>& roster);

}  // namespace ostrel::server
