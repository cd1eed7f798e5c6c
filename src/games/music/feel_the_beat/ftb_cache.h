// The local copies of the rhythm songs: whether a cached song is whole, the
// size its download had, and what a killed download left behind. Files are
// measured before they are read, so a huge file is refused unread.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace ostrel::ftb {

constexpr std::uintmax_t kMinSongBytes = 200;
constexpr std::uintmax_t kMaxSongBytes = 64u << 20;
constexpr std::uintmax_t kMaxTimingBytes = 1u << 20;

// Beside the audio file: the byte count its download delivered.
std::string expectedSizePath(const std::string& songPath);
void recordExpectedSize(const std::string& songPath, std::uintmax_t bytes);

// The audio file is 200 bytes to the song limit, has the size its download
// recorded (songs kept from before the record are taken on size alone), and
// its timing file is there and within its limit.
bool cachedSongIsWhole(const std::string& songPath, const std::string& timingPath);

// The file's bytes if it is a regular file of at most maxBytes.
std::optional<std::string> readCachedFile(const std::string& path, std::uintmax_t maxBytes);

// Removes the temporary ".part" files that downloads cut off by a killed
// app left in `folder`.
void removeUnfinishedDownloads(const std::string& folder);

}  // namespace ostrel::ftb
