// Pictures made in code: the sky's gradient, discs and faces cut to discs.
#include <gtest/gtest.h>

#include "platform/render/procedural.h"

namespace ostrel::render {
namespace {

TEST(Procedural, GradientRunsFromTopRowToBottomRowAndIsOpaque) {
    image::Image sky = verticalGradient(3, 5, Color::rgba8(0, 100, 200), Color::rgba8(200, 100, 0));
    ASSERT_EQ(sky.w, 3);
    ASSERT_EQ(sky.h, 5);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(sky.at(x, 0)[0], 0);
        EXPECT_EQ(sky.at(x, 0)[2], 200);
        EXPECT_EQ(sky.at(x, 4)[0], 200);
        EXPECT_EQ(sky.at(x, 4)[2], 0);
        EXPECT_NEAR(sky.at(x, 2)[0], 100, 1);
    }
    for (size_t i = 3; i < sky.rgba.size(); i += 4) EXPECT_EQ(sky.rgba[i], 255);
    EXPECT_EQ(verticalGradient(2, 1, {1, 1, 1, 1}, {0, 0, 0, 1}).at(1, 0)[0], 255);  // one row: the top colour
}

TEST(Procedural, DiscKeepsTheCentreAndClearsTheCorners) {
    image::Image face = image::Image::blank(20, 10);
    for (size_t i = 0; i < face.rgba.size(); ++i) face.rgba[i] = 200;
    image::Image disc = cutToDisc(face);
    EXPECT_EQ(disc.at(10, 5)[3], 200);   // centre
    EXPECT_EQ(disc.at(10, 5)[0], 200);   // colour untouched
    EXPECT_EQ(disc.at(0, 0)[3], 0);      // corner
    EXPECT_EQ(disc.at(3, 5)[3], 0);      // left of the disc: the radius is half the shorter side
    int edge = disc.at(10, 0)[3];        // the rim: softened, not cut
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 200);

    image::Image dot = render::disc(8, {1, 0, 0, 0.5f}, 1);  // radius 3
    EXPECT_EQ(dot.at(4, 4)[0], 255);
    EXPECT_EQ(dot.at(4, 4)[3], 127);
    EXPECT_EQ(dot.at(4, 0)[3], 0);  // inside the square, outside the inset rim
}

}  // namespace
}  // namespace ostrel::render
