/*
 * Checks what the content server hands out: which names exist, whose bytes are served, and what
 * the drawn placeholders look like. A catalog read from a content folder says which names are
 * valid, and a store built on it answers from real files where it is given a folder of them, or
 * else draws a placeholder and keeps it in a cache folder. Most tests use the project's own
 * catalog, loaded once and shared, with an empty cache of their own. The picture tests decode the
 * served bytes again and compare sizes or pixels.
 */
#include <filesystem>
#include <fstream>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "../support/image_compare.h"
#include "server/lib/catalog.h"
#include "server/lib/content.h"
#include "server/lib/placeholders.h"

using namespace ostrel::server;
namespace fs = std::filesystem;

namespace {

// Empties the folder before handing it back, so two callers in one run need different tags or the
// second wipes the first one's files. The process id separates runs at the same time.
fs::path freshDir(const std::string& tag) {
    auto d = fs::path(OSTREL_BINARY_DIR) / "test-tmp" / (tag + "-" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// Loaded on first use and kept until the program ends, so stores may share the reference. It reads
// the project's real content folder, so the counts in the tests must change with those lists.
const Catalog& appCatalog() {
    static Catalog c = Catalog::load(fs::path(OSTREL_SOURCE_DIR) / "content");
    return c;
}

}  // namespace

TEST(Catalog, ReadsTheAppsLists) {
    const Catalog& c = appCatalog();
    EXPECT_EQ(c.musicVideos, 40);
    for (int m = 0; m < Catalog::kMemberCount; ++m) EXPECT_GE(c.memberPhotos[m], 16) << m;
    // The size is asserted, not just expected, because the next lines index into the list.
    ASSERT_EQ(c.webtoons.size(), 3u);
    EXPECT_EQ(c.webtoons[0].chapters, 42);
    EXPECT_EQ(c.webtoons[1].chapters, 15);
    EXPECT_EQ(c.webtoons[2].chapters, 30);
    for (const char* p : {"mv/thumb00.jpg", "gallery/photo0447.jpg", "gallery/thumbs/0447.jpg", "memories/stage00.jpg",
                          "scenes/still27.jpg", "members/6/photo035.jpg"})
        EXPECT_EQ(c.webPhotos.count(p), 1u) << p;
}

TEST(Content, GeneratedSetHoldsExactlyTheNamedFiles) {
    // Without a folder of real files, the answers come from the catalog alone.
    ContentStore store(std::nullopt, freshDir("gen-set"), appCatalog());
    struct Case {
        Area area;
        const char* path;
        bool exists;
    };
    // Most sets are tested at their last number and one past it, such as bgr641 and bgr642.
    // Numbering differs between sets: bgr starts at 0, pz at 2, chapters and their images at 1. A
    // name must also be spelled exactly as generated, so extra zeros, a minus sign or a detour
    // through ".." give false even where the number itself would fit.
    const Case cases[] = {
        {Area::Storage, "OstrelGame/DailyReward/bgr0.jpg", true},
        {Area::Storage, "OstrelGame/DailyReward/bgr641.jpg", true},
        {Area::Storage, "OstrelGame/DailyReward/bgr642.jpg", false},
        {Area::Storage, "OstrelGame/DailyReward/bgr007.jpg", false},
        {Area::Storage, "OstrelGame/DailyReward/bgr-1.jpg", false},
        {Area::Storage, "OstrelGame/Differences/DFC0a.jpg", true},
        {Area::Storage, "OstrelGame/Differences/DFC46b.jpg", true},
        {Area::Storage, "OstrelGame/Differences/DFC47a.jpg", false},
        {Area::Storage, "OstrelGame/Puzzles/pz2.jpg", true},
        {Area::Storage, "OstrelGame/Puzzles/pz143.jpg", true},
        {Area::Storage, "OstrelGame/Puzzles/pz1.jpg", false},
        {Area::Storage, "OstrelGame/NameTag/nt20.jpg", true},
        {Area::Storage, "OstrelGame/NameTag/nt21.jpg", false},
        {Area::Storage, "OstrelGame/FeelTheBeat/ftb0.mp3", true},
        {Area::Storage, "OstrelGame/FeelTheBeat/ftb34time.txt", true},
        {Area::Storage, "OstrelGame/FeelTheBeat/ftb35.mp3", false},
        {Area::Storage, "OstrelGame/Other/bgr0.jpg", false},
        {Area::Storage, "Elsewhere/DailyReward/bgr0.jpg", false},
        {Area::Storage, "OstrelGame/DailyReward/../DailyReward/bgr0.jpg", false},
        {Area::Webtoon, "tour-bus/chap030/image-001.jpg", true},
        {Area::Webtoon, "tour-bus/chap031/image-001.jpg", false},
        {Area::Webtoon, "tour-bus/chap000/image-001.jpg", false},
        {Area::Webtoon, "tour-bus/chap001/image-000.jpg", false},
        {Area::Webtoon, "nobody/chap001/image-001.jpg", false},
        {Area::Web, "mv/thumb39.jpg", true},
        {Area::Web, "mv/thumb40.jpg", false},
        {Area::Promo, "tamborilbounce.png", true},
        {Area::Promo, "other.png", false},
    };
    for (const auto& c : cases) EXPECT_EQ(store.exists(c.area, c.path), c.exists) << c.path;
}

TEST(Content, RealFilesWinAndCannotLeadOutside) {
    const fs::path root = freshDir("real");
    const fs::path content = root / "content";
    fs::create_directories(content / "web" / "mv");
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the store reads them. They are no valid picture, which shows that real files are
    // passed on unchanged.
    std::ofstream(content / "web" / "mv" / "thumb00.jpg") << "artist's file";
    std::ofstream(root / "secret.txt") << "not for serving";
    // The link sits inside the content folder but points out of it. Both it and the "../../" path
    // lead to a file that exists, so an empty result means the way there was refused and not that
    // the file was absent.
    fs::create_symlink(root / "secret.txt", content / "web" / "mv" / "link.jpg");
    ContentStore store(content, root / "cache", appCatalog());
    auto real = store.fetch(Area::Web, "mv/thumb00.jpg");
    ASSERT_TRUE(real);
    EXPECT_EQ(real->bytes, "artist's file");
    EXPECT_FALSE(store.fetch(Area::Web, "mv/link.jpg"));
    EXPECT_FALSE(store.fetch(Area::Web, "../../secret.txt"));
}

TEST(Content, PlaceholdersAreTheSameBytesForTheSameName) {
    // Two stores with separate caches: equal bytes must come from drawing the same picture twice,
    // not from a shared file.
    ContentStore a(std::nullopt, freshDir("same-a"), appCatalog());
    ContentStore b(std::nullopt, freshDir("same-b"), appCatalog());
    auto x = a.fetch(Area::Storage, "OstrelGame/NameTag/nt3.jpg");
    auto y = b.fetch(Area::Storage, "OstrelGame/NameTag/nt3.jpg");
    auto z = b.fetch(Area::Storage, "OstrelGame/NameTag/nt4.jpg");
    ASSERT_TRUE(x && y && z);
    EXPECT_EQ(x->bytes, y->bytes);
    EXPECT_NE(x->bytes, z->bytes);
    EXPECT_EQ(x->contentType, "image/jpeg");
    // Read back from the cache folder, still the same.
    EXPECT_EQ(a.fetch(Area::Storage, "OstrelGame/NameTag/nt3.jpg")->bytes, x->bytes);
}

using ostrel::test::decodeRgb;
using ostrel::test::diffAt;

TEST(Content, DifferencePairDiffersExactlyAtTheSpots) {
    std::string name;
    // Each spot is four numbers, the centre x and y and then the width and height, so the first is
    // 60 x 60 at (-110, 10). The row's name comes back through the second argument.
    auto spots = parseDifferenceRow("DFC0_LVL_-110_10_com_60_60_spots_-40_15_com_40_40_spots_130_43_com_65_65", name);
    ASSERT_TRUE(spots);
    ASSERT_EQ(name, "DFC0");
    SDL_Surface* a = decodeRgb(differencePhoto(name, *spots, false));
    SDL_Surface* b = decodeRgb(differencePhoto(name, *spots, true));
    ASSERT_TRUE(a && b) << IMG_GetError();
    ASSERT_EQ(a->w, kDiffFrameW * kDiffPixelsPerUnit);
    ASSERT_EQ(a->h, kDiffFrameH * kDiffPixelsPerUnit);

    const double ppu = kDiffPixelsPerUnit;
    // Spots are measured from the middle of the frame with y upward, pixels from the top left
    // corner with y downward. A spot at y = 10 therefore lies 10 units above the middle row, times
    // the pixels per unit.
    auto toPixel = [&](const Spot& s, double& cx, double& cy) {
        cx = (s.x + kDiffFrameW / 2.0) * ppu;
        cy = (kDiffFrameH / 2.0 - s.y) * ppu;
    };
    for (const Spot& s : *spots) {
        double cx, cy;
        toPixel(s, cx, cy);
        EXPECT_GT(diffAt(a, b, int(cx), int(cy)), 60) << s.x << "," << s.y;
    }
    // Away from every spot (beyond JPEG's 16-pixel blocks) the photos match.
    int far = 0, changed = 0;
    // Every third pixel in each direction is enough to notice a stray change and keeps the loop
    // short.
    for (int y = 0; y < a->h; y += 3) {
        for (int x = 0; x < a->w; x += 3) {
            bool near = false;
            for (const Spot& s : *spots) {
                double cx, cy;
                toPixel(s, cx, cy);
                if (std::abs(x - cx) < s.w * ppu / 2 + 16 && std::abs(y - cy) < s.h * ppu / 2 + 16) near = true;
            }
            if (near) continue;
            ++far;
            // Small differences are allowed, since JPEG does not keep exact colours.
            if (diffAt(a, b, x, y) > 12) ++changed;
        }
    }
    // Without this, a margin that swallowed the whole picture would leave nothing to compare and
    // the next check would pass for no reason.
    EXPECT_GT(far, 1000);
    EXPECT_EQ(changed, 0);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

// A storage folder of numbered photos needs only its file under bucket/:
// a line that does not read is skipped, the others are drawn at their size.
TEST(Content, AFolderOfNumberedPhotosComesFromItsBucketFile) {
    fs::path dir = freshDir("bucket-sets");
    fs::create_directories(dir / "bucket");
    // The file's name gives the folder, Quiz. The good line reads as prefix, first number, last
    // number, extension, width and height, so qz1 to qz3 exist and qz0 does not. The "bad" line
    // has a letter where the first number belongs and adds no photos.
    std::ofstream(dir / "bucket" / "Quiz.tsv") << "# a new level game\nqz\t1\t3\t.jpg\t320\t200\nbad\tx\t3\t.jpg\t1\t1\n";
    const Catalog c = Catalog::load(dir);
    ContentStore store(std::nullopt, dir / "cache", c);
    EXPECT_FALSE(store.exists(Area::Storage, "OstrelGame/Quiz/qz0.jpg"));
    EXPECT_TRUE(store.exists(Area::Storage, "OstrelGame/Quiz/qz3.jpg"));
    EXPECT_FALSE(store.exists(Area::Storage, "OstrelGame/Quiz/bad1.jpg"));
    EXPECT_FALSE(store.exists(Area::Storage, "OstrelGame/Other/qz1.jpg"));
    auto blob = store.fetch(Area::Storage, "OstrelGame/Quiz/qz1.jpg");
    ASSERT_TRUE(blob);
    // SDL reads straight from the blob's memory without copying, so the blob must stay alive until
    // the image is loaded. The 1 in the load call makes it close the stream as well.
    SDL_RWops* rw = SDL_RWFromConstMem(blob->bytes.data(), int(blob->bytes.size()));
    SDL_Surface* img = IMG_Load_RW(rw, 1);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->w, 320);
    EXPECT_EQ(img->h, 200);
    SDL_FreeSurface(img);
}
