// Every level's photo pair as ostrel-server draws it from the level table:
// the second photo differs from the first at each of the row's spots, in
// the frame the game's scene uses, and nowhere away from them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "games/puzzle/find_differences/df_level.h"
#include "games/puzzle/find_differences/df_scene.h"
#include "games/puzzle/frame/level_table.h"
#include "platform/engine/resources.h"
#include "server/lib/placeholders.h"
#include "image_compare.h"

namespace ostrel::test {
namespace {

TEST(DFPhotoPairs, EachPairDiffersExactlyAtItsRowsSpots) {
    ASSERT_EQ(server::kDiffFrameW, int(kDFPhotoWidth));
    ASSERT_EQ(server::kDiffFrameH, int(kDFPhotoHeight));
    Resources::setRoots({std::filesystem::path(OSTREL_SOURCE_DIR) / "content"});
    auto rows = puzzle::readLevelRows("puzzle/find_differences");
    ASSERT_EQ(rows.size(), 47u);
    const double ppu = server::kDiffPixelsPerUnit;
    for (int n = 0; n < int(rows.size()); ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        std::string name;
        auto spots = server::parseDifferenceRow(rows[size_t(n)], name);
        ASSERT_TRUE(spots);
        SDL_Surface* a = decodeRgb(server::differencePhoto(name, *spots, false));
        SDL_Surface* b = decodeRgb(server::differencePhoto(name, *spots, true));
        ASSERT_TRUE(a && b);
        ASSERT_EQ(a->w, 720);
        ASSERT_EQ(a->h, 540);
        auto centre = [&](const server::Spot& s) {
            return std::pair<int, int>{int((s.x + kDFPhotoWidth / 2) * ppu), int((kDFPhotoHeight / 2 - s.y) * ppu)};
        };
        // Plain to see: most of the inner half of each spot has changed.
        for (const auto& s : *spots) {
            auto [cx, cy] = centre(s);
            int changed = 0, total = 0;
            for (int dy = -int(s.h * ppu / 4); dy <= int(s.h * ppu / 4); dy += 2)
                for (int dx = -int(s.w * ppu / 4); dx <= int(s.w * ppu / 4); dx += 2, ++total)
                    if (diffAt(a, b, cx + dx, cy + dy) > 60) ++changed;
            EXPECT_GT(changed, total * 3 / 4) << "spot at " << s.x << "," << s.y;
        }
        // Away from the spots (beyond JPEG's blocks) nothing changed.
        int stray = 0;
        for (int y = 0; y < a->h; y += 6)
            for (int x = 0; x < a->w; x += 6) {
                bool near = false;
                for (const auto& s : *spots) {
                    auto [cx, cy] = centre(s);
                    if (std::abs(x - cx) < s.w * ppu / 2 + 16 && std::abs(y - cy) < s.h * ppu / 2 + 16) near = true;
                }
                if (!near && diffAt(a, b, x, y) > 12) ++stray;
            }
        EXPECT_EQ(stray, 0);
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
    }
}

}  // namespace
}  // namespace ostrel::test
