/*
 * Decides from file sizes whether a cached song can be used, and reads small files under a limit.
 * recordExpectedSize leaves the number that cachedSongIsWhole later compares with the audio file.
 * Size queries report errors as an empty result, so a missing file is an ordinary answer.
 */
#include "games/music/feel_the_beat/ftb_cache.h"

#include <charconv>
#include <filesystem>
#include <fstream>

namespace ostrel::ftb {
namespace fs = std::filesystem;

std::string expectedSizePath(const std::string& songPath) { return songPath + ".size"; }

// Writes plain decimal digits with nothing after them, as the check in cachedSongIsWhole requires.
void recordExpectedSize(const std::string& songPath, std::uintmax_t bytes) {
    std::ofstream(expectedSizePath(songPath), std::ios::binary | std::ios::trunc) << bytes;
}

namespace {

std::optional<std::uintmax_t> fileSize(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    auto size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return size;
}

}  // namespace

bool cachedSongIsWhole(const std::string& songPath, const std::string& timingPath) {
    auto size = fileSize(songPath);
    if (!size || *size < kMinSongBytes || *size > kMaxSongBytes) return false;
    auto timing = fileSize(timingPath);
    if (!timing || *timing > kMaxTimingBytes) return false;
    const std::string recordPath = expectedSizePath(songPath);
    if (!fileSize(recordPath)) return true;
    // 32 bytes is ample, since a 64-bit count has at most 20 digits.
    auto record = readCachedFile(recordPath, 32);
    std::uintmax_t expected = 0;
    if (!record) return false;
    auto [end, ec] = std::from_chars(record->data(), record->data() + record->size(), expected);
    // An empty record, a number too large, trailing characters as in "1200x", or a different size
    // all make the song count as not whole.
    return ec == std::errc() && end == record->data() + record->size() && expected == *size;
}

std::optional<std::string> readCachedFile(const std::string& path, std::uintmax_t maxBytes) {
    auto size = fileSize(path);
    if (!size || *size > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(*size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // If the file shrank after it was measured, the result is cut to the bytes really read and not
    // padded with zeros.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

void removeUnfinishedDownloads(const std::string& folder) {
    std::error_code ec;
    // A missing folder sets ec and skips the loop. A failed remove does not end it, because a
    // successful increment clears ec before the next test.
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Matches ".part" anywhere in the name, so this must not run while a download is still
        // writing to the folder.
        if (name.find(".part") != std::string::npos) fs::remove(it->path(), ec);
    }
}

}  // namespace ostrel::ftb
