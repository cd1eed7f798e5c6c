#pragma once
// The bytes of generated stand-ins: pictures, songs and timing files. Every
// function is deterministic: the same arguments give the same bytes.
#include <string>
#include <vector>

#include "server/lib/catalog.h"

namespace ostrel::server {

std::string placeholderJpeg(const std::string& name, int w, int h, const std::string& label = {});
std::string placeholderPng(const std::string& name, int w, int h, const std::string& label = {});
// Photos of members (gallery) and comic strips (webtoon pages); `members`
// are the roster's names, empty for letters.
std::string memberPhotoJpeg(const std::string& name, int w, int h, const std::vector<std::string>& members);
std::string comicPageJpeg(const std::string& name, int w, int h, const std::vector<std::string>& members);

// A Find Differences pair: the second photo differs from the first exactly
// inside each spot. The photo spans kDiffFrameW × kDiffFrameH frame units
// (origin at the centre, y up) at kDiffPixelsPerUnit pixels per unit.
inline constexpr int kDiffFrameW = 360, kDiffFrameH = 270, kDiffPixelsPerUnit = 2;
std::string differencePhoto(const std::string& levelName, const std::vector<Spot>& spots, bool second);

// Rhythm song `id` (0..34) as MP3, and its timing file: one line per beat,
// seconds from the start of the audio.
std::string rhythmSongMp3(int id);
std::string rhythmTiming(int id);

}  // namespace ostrel::server
