// The build's asset tree, when it has been generated.
#include "assetgen/audio.h"
#include "assetgen/image.h"
#include "decode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace assetgen;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty vector, which then fails to decode.
std::vector<uint8_t> slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

} // namespace

TEST(GeneratedAssets, EveryFileThereAndReadable) {
    fs::path root = fs::path(OSTREL_BINARY_DIR) / "assets";
    // The last clip (99 clips, so index 98) stands for the whole tree: without it the test is
    // skipped, with it every file checked below must be there.
    if (!fs::exists(root / "Songs" / "s98.ogg")) GTEST_SKIP() << "assets not generated in " << root;
    for (int n = 0; n < kSongClipCount; ++n) {
        auto d = readback::decodeOgg(slurp(root / "Songs" / ("s" + std::to_string(n) + ".ogg")));
        // Has to stop the test here: after a failed open the rate is 0, and the next line divides
        // by it.
        ASSERT_TRUE(d.ok) << n;
        EXPECT_GE(double(d.frames) / d.rate, 10.0) << n;
    }
    for (const auto& kind : sfxKinds()) EXPECT_TRUE(fs::is_regular_file(root / "Sounds" / (kind + ".wav"))) << kind;
    auto pngOk = [](const fs::path& p) {
        Image img = readback::decodeImage(slurp(p));
        // A failed decode gives width 0, so the first half rejects it; the second half requires a
        // square picture.
        return img.w > 0 && img.w == img.h;
    };
    // 39 and 7 repeat the generator's kGameCount and kMemberCount and must change with them.
    for (int id = 0; id < 39; ++id) EXPECT_TRUE(pngOk(root / "Icons" / ("game" + std::to_string(id) + ".png"))) << id;
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(pngOk(root / "Members" / ("m" + std::to_string(i) + ".png"))) << i;
    for (const auto& kind : spriteKinds()) EXPECT_TRUE(pngOk(root / "Sprites" / (kind + ".png"))) << kind;
}
