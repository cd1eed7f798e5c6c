// The image library's decoders against its own encoders.
#include <gtest/gtest.h>

#include "platform/image/codec.h"

namespace ostrel::image {
namespace {

// The alpha values 255, 128, 1 and 0 are mixed on purpose: {250, 240, 230, 1} would lose its
// colour if the encoder multiplied by alpha, and the exact comparison would show it.
Image checker() {
    Image img = Image::blank(3, 2);
    const uint8_t px[6][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128},
                              {10, 20, 30, 255}, {0, 0, 0, 0}, {250, 240, 230, 1}};
    // Pixels are laid row by row: i = 4 lands at column 1, row 1.
    for (int i = 0; i < 6; ++i) std::copy(px[i], px[i] + 4, img.at(i % 3, i / 3));
    return img;
}

TEST(ImageCodec, PngDecodesToTheSamePixelsAndJpegFlattensOntoWhite) {
    Image img = checker();
    auto png = decode(encodePng(img));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 3);
    EXPECT_EQ(png->h, 2);
    EXPECT_EQ(png->rgba, img.rgba);

    Image clear = Image::blank(16, 16);  // transparent black
    auto jpg = decode(encodeJpeg(clear, 90));
    ASSERT_TRUE(jpg);
    ASSERT_EQ(jpg->w, 16);
    // Flattening onto white should give 255 in each channel, alpha included. The margin down to
    // 250 allows for JPEG's loss.
    for (int c = 0; c < 4; ++c) EXPECT_GE(jpg->at(8, 8)[c], 250) << c;
}

TEST(ImageCodec, BytesThatAreNoPictureGiveNoImage) {
    auto png = encodePng(checker());
    std::vector<std::vector<uint8_t>> bad = {
        {},
        {'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'},
        std::vector<uint8_t>(png.begin(), png.begin() + 20),  // header only
    };
    for (size_t i = 0; i < bad.size(); ++i) EXPECT_FALSE(decode(bad[i])) << i;
    EXPECT_FALSE(decodeFile("/nonexistent/picture.png"));
    EXPECT_TRUE(encodePng(Image{}).empty());
    // A 2 by 2 RGBA image needs 16 bytes and this one has 3.
    EXPECT_TRUE(encodeJpeg(Image{2, 2, {1, 2, 3}}).empty());  // too few bytes
}

}  // namespace
}  // namespace ostrel::image
