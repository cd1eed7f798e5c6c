// The pooled track: made once with numbered names, the oldest piece moved
// to the head after the last one, the head never moved onto itself, and
// the "left behind" test along either direction of travel.
#include <gtest/gtest.h>

#include "app_world.h"
#include "games/arcade/frame/scene_kit.h"
#include "games/arcade/frame/track_pool.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel::test {
namespace {

class TrackPoolTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(resetAppWorld()); }
    void TearDown() override { clearAppWorld(); }
};

TEST_F(TrackPoolTest, MadeOnceAndTheOldestPieceMovesToTheHead) {
    GameObject* proto = GameObject::create("Piece");
    GameObject* box = GameObject::create("Box");
    arcade::TrackPool track;
    EXPECT_TRUE(track.makeOnce(proto, box, 4, "Line"));
    EXPECT_FALSE(track.makeOnce(proto, box, 4, "Line"));
    ASSERT_EQ(track.size(), 4);
    EXPECT_EQ(track.made, 4);
    EXPECT_EQ(box->children().size(), 4u);
    EXPECT_EQ(track.at(0)->name(), "Line0");
    EXPECT_EQ(track.at(3)->name(), "Line3");
    EXPECT_EQ(track.at(4), nullptr);

    GameObject* oldest = track.at(0);
    GameObject* before = nullptr;
    EXPECT_TRUE(track.moveToHead(oldest, [&](GameObject* p, int last) {
        EXPECT_EQ(p, oldest);
        EXPECT_EQ(track.indexOf(p), -1);  // out of the track while it is placed
        before = track.at(last);
    }));
    EXPECT_EQ(before->name(), "Line3");
    EXPECT_EQ(track.head(), oldest);
    EXPECT_EQ(track.at(0)->name(), "Line1");
    EXPECT_EQ(track.size(), 4);

    int placed = 0;
    auto count = [&](GameObject*, int) { ++placed; };
    EXPECT_FALSE(track.moveToHead(oldest, count));  // the head would follow itself
    EXPECT_FALSE(track.moveToHead(proto, count));   // not a piece of the track
    EXPECT_EQ(placed, 0);
    EXPECT_EQ(track.head(), oldest);
}

TEST_F(TrackPoolTest, APieceIsLeftBehindWhenPastTheViewAndSeenByNoCamera) {
    GameObject* cam = arcade::makeCamera({0, 0, -10}, 5);
    GameObject* piece = GameObject::create("Line0");
    auto* art = piece->add<render::SpriteRenderer>();
    art->sprite = arcade::sprite("Sprites/square");
    struct Case {
        Vec3 at;
        Vec2 forward;
        bool behind;
    } cases[] = {
        {{-20, 0, 0}, {1, 0}, true},   // far left of a track running right
        {{-1, 0, 0}, {1, 0}, false},   // left of the centre, still in view
        {{20, 0, 0}, {1, 0}, false},   // out of view, but ahead
        {{0, -20, 0}, {0, 1}, true},   // far below a road running up
        {{0, 20, 0}, {0, 1}, false},
        {{-20, 0, 0}, {0, 1}, false},  // out of view at the side, not behind
    };
    for (const Case& c : cases) {
        piece->setWorldPosition(c.at);
        EXPECT_EQ(arcade::leftBehind(*piece, art, cam, c.forward), c.behind) << c.at.x << " " << c.at.y;
    }
    EXPECT_FALSE(arcade::leftBehind(*piece, art, nullptr, {1, 0}));
}

}  // namespace
}  // namespace ostrel::test
