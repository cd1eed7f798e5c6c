// The shared pieces of arcade games: the upward-only view, the recycling
// chain, the out-of-view test and the member discs made once.
#include <gtest/gtest.h>

#include "app_world.h"
#include "games/arcade/frame/follow_camera.h"
#include "games/arcade/frame/recycling.h"
#include "games/arcade/frame/scene_kit.h"
#include "games/arcade/frame/visibility.h"
#include "platform/engine/engine.h"
#include "platform/physics/shapes.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel::test {
namespace {

// Tests the arcade helpers one at a time, each in a world reset before the test and cleared after
// it. The objects are built by hand and the helpers called directly, without stepping the world,
// so each result follows from the positions set in the test. Covered are the camera that only
// climbs, the reused chain of blocks, the zone that recycles them, the visibility check and the
// shared disc sprites.
class PiecesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(resetAppWorld()); }
    void TearDown() override { clearAppWorld(); }
};

TEST_F(PiecesTest, TheViewFollowsOnlyUpwardAndNeverBelowItsFloor) {
    GameObject* cam = arcade::makeCamera();
    // The steps share one camera, so their order matters. The view goes to target + 2 if that is
    // higher: -5 gives -3 and stays at 0, 1 gives 3, 0.5 gives 2.5 and stays at 3.
    struct Step {
        float target, expectedY;
    } steps[] = {{-5, 0}, {1, 3}, {0.5f, 3}, {4, 6}, {-10, 6}};
    for (const Step& s : steps) {
        arcade::followUpward(cam, s.target, 2);
        EXPECT_FLOAT_EQ(cam->transform().localPosition.y, s.expectedY) << s.target;
    }
    EXPECT_FLOAT_EQ(cam->transform().localPosition.z, -10);
}

TEST_F(PiecesTest, TheChainIsMadeOnceAndGrowsUpward) {
    GameObject* proto = GameObject::create("Block");
    GameObject* box = GameObject::create("Box");
    arcade::Chain chain;
    chain.makeOnce(proto, box, 3, "Block");
    // The repeated call must add nothing, or the pool and the box would hold six blocks.
    chain.makeOnce(proto, box, 3, "Block");
    ASSERT_EQ(chain.pool.size(), 3u);
    EXPECT_EQ(box->children().size(), 3u);
    chain.restart(-2);
    // Each placement raises lastY by 2 before using it: from -2 the blocks land at 0, 2 and 4, so
    // lastY ends as the height of the top block.
    for (auto& b : chain.pool) chain.placeOnTop(b.get(), 1, 2);
    EXPECT_FLOAT_EQ(chain.lastY, 4);
    EXPECT_EQ(chain.placed, 3);
    EXPECT_FLOAT_EQ(chain.pool[2]->transform().localPosition.y, 4);
}

TEST_F(PiecesTest, OnlyWhatFellThroughTheBottomIsRecycled) {
    GameObject* zone = GameObject::create("Zone");
    zone->add<physics::BoxCollider2D>()->setSize({10, 10});  // bottom edge at y = -5
    int recycled = 0;
    auto* rz = zone->add<arcade::RecycleZone>();
    rz->objectName = "Block";
    rz->recycle = [&](GameObject&) { ++recycled; };
    GameObject* below = GameObject::create("Block");
    below->setWorldPosition({0, -6, 0});
    GameObject* inside = GameObject::create("Block");  // left because the play field hid
    GameObject* other = GameObject::create("Ball");
    other->setWorldPosition({0, -6, 0});
    // Only the first passes both checks: its name matches and -6 lies under the edge at -5. The
    // second has the name but sits at 0, the third is low enough but has another name.
    for (GameObject* o : {below, inside, other}) rz->onTriggerExit(*o);
    EXPECT_EQ(recycled, 1);
}

TEST_F(PiecesTest, ASpriteOutOfEveryViewIsSeenByNoCamera) {
    arcade::makeCamera();
    GameObject* ball = GameObject::create("Ball");
    auto* r = ball->add<render::SpriteRenderer>();
    r->sprite = arcade::sprite("Sprites/circle");
    EXPECT_FALSE(arcade::seenByNoCamera(r));
    ball->setWorldPosition({0, 50, 0});
    EXPECT_TRUE(arcade::seenByNoCamera(r));
    // A missing renderer counts as unseen, so callers need no null check of their own.
    EXPECT_TRUE(arcade::seenByNoCamera(nullptr));
}

TEST_F(PiecesTest, MemberDiscsAreCutOnce) {
    const auto& first = arcade::memberDiscs();
    ASSERT_FALSE(first.empty());
    // Comparing pointers shows that both calls share one sprite; an equal copy would fail.
    auto again = arcade::roundSprite("Members/m0");
    EXPECT_EQ(again.get(), first[0].get());
}

}  // namespace
}  // namespace ostrel::test
