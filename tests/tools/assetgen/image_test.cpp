/*
 * Checks the drawn pictures directly in their RGBA bytes, then sends some through the PNG and JPEG
 * encoders and decodes them again. Determinism is tested by drawing or encoding the same thing
 * twice and comparing every byte. PNG has to return the visible pixels exactly, while JPEG only
 * has to stay within a mean error.
 */
#include "assetgen/image.h"
#include "decode.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace assetgen;

namespace {

// Four bytes per pixel with alpha last: in a 32-wide image, pixel (16, 16) has its alpha at (16 *
// 32 + 16) * 4 + 3 = 2115.
uint8_t alphaAt(const Image& img, int x, int y) { return img.rgba[(size_t(y) * img.w + x) * 4 + 3]; }

} // namespace

TEST(PlaceholderArt, SameNameSameBytesOtherNameOtherPicture) {
    Image a = placeholderArt("bgr7.jpg", 96, 64);
    Image b = placeholderArt("bgr7.jpg", 96, 64);
    Image c = placeholderArt("bgr8.jpg", 96, 64);
    ASSERT_EQ(a.w, 96);
    ASSERT_EQ(a.h, 64);
    ASSERT_EQ(a.rgba.size(), 96u * 64 * 4);
    EXPECT_EQ(a.rgba, b.rgba);
    EXPECT_NE(a.rgba, c.rgba);
    EXPECT_EQ(encodePng(a), encodePng(b));
    // A photo stand-in is opaque everywhere.
    for (int y = 0; y < a.h; y += 7)
        for (int x = 0; x < a.w; x += 7) ASSERT_EQ(alphaAt(a, x, y), 255);
}

TEST(PlaceholderArt, PortraitsAndIconsDifferPerMemberAndGame) {
    EXPECT_EQ(memberPortrait(2, "Cyan", 64).rgba, memberPortrait(2, "Cyan", 64).rgba);
    EXPECT_NE(memberPortrait(2, "Cyan", 64).rgba, memberPortrait(3, "Dara", 64).rgba);
    EXPECT_NE(iconArt(0, "Zig Zag", 64).rgba, iconArt(1, "Song Guess", 64).rgba);
    // The label is drawn: a labelled picture differs from the bare one.
    EXPECT_NE(placeholderArt("m0", 64, 64, "A").rgba, placeholderArt("m0", 64, 64).rgba);
}

TEST(Sprites, TransparentAroundAntialiasedEdgesTintedInside) {
    for (const auto& kind : spriteKinds()) {
        SCOPED_TRACE(kind);
        Image img = sprite(kind, 64, defaultSpriteColour(kind));
        ASSERT_EQ(img.w, 64);
        // Holds for every kind, "square" included, so each shape must leave its corners free.
        EXPECT_EQ(alphaAt(img, 0, 0), 0);
        EXPECT_EQ(alphaAt(img, 63, 63), 0);
        int opaque = 0, partial = 0;
        // Starts at 3 and steps by 4, so it visits alpha bytes only.
        for (size_t i = 3; i < img.rgba.size(); i += 4) {
            opaque += img.rgba[i] == 255;
            partial += img.rgba[i] > 0 && img.rgba[i] < 255;
        }
        EXPECT_GT(opaque, 64) << "a visible body";
        EXPECT_GT(partial, 16) << "soft edges";
    }
    Image red = sprite("circle", 32, 0xFF0000FF);
    // The middle of the circle is fully covered, so it shows the tint (0xRRGGBBAA) without any
    // edge blending.
    const uint8_t* centre = &red.rgba[(16 * 32 + 16) * 4];
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 0);
    EXPECT_EQ(centre[3], 255);
    // The tint's alpha fades the whole sprite.
    EXPECT_EQ(sprite("circle", 32, 0xFF000080).rgba[(16 * 32 + 16) * 4 + 3], 128);
}

TEST(ImageCodecs, PngRoundTripsExactly) {
    Image img = sprite("heart", 48, 0xF0475EFF);
    auto png = encodePng(img);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    Image back = readback::decodeImage(png);
    ASSERT_EQ(back.w, 48);
    ASSERT_EQ(back.h, 48);
    // Fully transparent pixels may lose their colour; everything else is exact.
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        // Alpha must match even where the pixel is fully transparent.
        ASSERT_EQ(back.rgba[i + 3], img.rgba[i + 3]) << i;
        if (img.rgba[i + 3]) {
            ASSERT_EQ(back.rgba[i], img.rgba[i]) << i;
        }
    }
}

TEST(ImageCodecs, JpegDecodesCloseToTheSource) {
    Image img = placeholderArt("gallery/3.jpg", 120, 80, "G");
    auto jpg = encodeJpeg(img, 88);
    // Keeps the reads from the end of the buffer in range. A JPEG opens with the marker FF D8 and
    // closes with FF D9.
    ASSERT_GT(jpg.size(), 4u);
    EXPECT_EQ(jpg[0], 0xFF);
    EXPECT_EQ(jpg[1], 0xD8);
    EXPECT_EQ(jpg[jpg.size() - 2], 0xFF);
    EXPECT_EQ(jpg[jpg.size() - 1], 0xD9);
    EXPECT_EQ(jpg, encodeJpeg(img, 88));
    Image back = readback::decodeImage(jpg);
    ASSERT_EQ(back.w, 120);
    ASSERT_EQ(back.h, 80);
    // Sums the absolute difference over R, G and B; alpha is left out because JPEG does not store
    // it. With 120 * 80 * 3 = 28800 values, a mean below 4 allows a total below 115200.
    double err = 0;
    for (size_t i = 0; i < img.rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c) err += std::abs(int(back.rgba[i + c]) - int(img.rgba[i + c]));
    EXPECT_LT(err / (img.w * img.h * 3), 4.0);
    // An image without pixels encodes to no bytes, which the generator's worker counts as a
    // failure.
    EXPECT_TRUE(encodePng(Image{}).empty());
}
