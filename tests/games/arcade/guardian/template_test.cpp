// The group template files: what a designer writes, and what a mistake reads.
#include <gtest/gtest.h>

#include "app_world.h"
#include "games/arcade/guardian/gda_template.h"

namespace ostrel::test {
namespace {

using guardian::ObstacleShape;
using guardian::parseGroupTemplate;

// One text exercises every kind of line, with a comment, a blank line and a trailing comment mixed
// in, so that skipping them and counting them are checked together.
TEST(GuardianTemplate, ReadsObstaclesDefaultsAndChoreography) {
    auto r = parseGroupTemplate(
        "# two blocks and a stone\n"
        "box x=-1.5 y=0.5 w=1.2 h=0.5 rot=20 color=#ff7a90  # tilted\n"
        "\n"
        "box x=1.5 y=0.5 w=0.6\n"
        "circle x=0 y=-1.5\n"
        "plus delay=0.4 step=0.25\n"
        "force target=2 fx=-2000 fy=10\n"
        "gravity target=3\n"
        "torque target=1 torque=300\n",
        "g");
    // Fatal on failure, because the next line dereferences the group; the parser's own message is
    // printed as the reason.
    ASSERT_TRUE(r.group) << r.error;
    const auto& g = *r.group;
    ASSERT_EQ(g.obstacles.size(), 3u);
    EXPECT_EQ(g.obstacles[0].shape, ObstacleShape::Box);
    EXPECT_FLOAT_EQ(g.obstacles[0].rot, 20);
    ASSERT_TRUE(g.obstacles[0].color);
    // The hex pairs read in order: ff is 255, 7a is 122, 90 is 144.
    EXPECT_EQ(*g.obstacles[0].color, Color::rgba8(255, 122, 144));
    EXPECT_FLOAT_EQ(g.obstacles[1].h, 0.6f);  // h follows w
    EXPECT_FALSE(g.obstacles[1].color);
    EXPECT_EQ(g.obstacles[2].shape, ObstacleShape::Circle);
    EXPECT_FLOAT_EQ(g.obstacles[2].w, 1);
    EXPECT_EQ(g.obstacles[2].line, 5);
    EXPECT_TRUE(g.plus.present);
    EXPECT_FLOAT_EQ(g.plus.delayStart, 0.4f);
    EXPECT_EQ(g.plus.forceTargets, (std::vector<int>{1}));  // counted from 1 in the file
    EXPECT_EQ(g.plus.forces[0], (Vec2{-2000, 10}));
    EXPECT_EQ(g.plus.gravityTargets, (std::vector<int>{2}));
    EXPECT_FLOAT_EQ(g.plus.torques[0], 300);
}

// Messages are compared whole, so rewording one in the parser means changing it here too.
TEST(GuardianTemplate, ABadFileNamesItsLineAndTheFault) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"box x=0 y=0\nhexagon x=1 y=1\n", "g, line 2: unknown line 'hexagon' (lines are box, circle, plus, force, gravity or torque)"},
        {"box x=0 y=0 w=1 w=2\n", "g, line 1: 'w' is given twice"},
        {"box x=0 y=0 size=2\n", "g, line 1: 'box' has no setting 'size' (it takes x, y, w, h, rot, color)"},
        {"\n# only y\nbox y=1\n", "g, line 3: 'box' needs x=<number>"},
        {"circle x=0 y=1.5.2\n", "g, line 1: y=1.5.2 is not a number"},
        {"circle x=0 y=0 w=0\n", "g, line 1: w must lie between 0.1 and 6"},
        {"box x=0 y=0 color=red\n", "g, line 1: color=red is not #rrggbb"},
        {"box x=0 y=0 w\n", "g, line 1: 'w' is not key=value"},
        {"box x=0 y=0\nbox x=0.5 y=0.2\n", "g, line 2: overlaps the obstacle on line 1"},
        {"box x=0 y=0\nplus delay=1\nplus step=1\n", "g, line 3: a second 'plus' line (the first is line 2)"},
        {"box x=0 y=0\ngravity target=2\n", "g, line 2: target 2 is past the last obstacle (1)"},
        {"box x=0 y=0\ntorque target=0 torque=5\n", "g, line 2: target must be an obstacle number from 1"},
        {"box x=0 y=0\nforce target=3333333333333 fx=1\n", "g, line 2: target must be an obstacle number from 1"},
        {"# nothing here\n\n", "g, line 2: the group has no obstacles (add a box or circle line)"},
    };
    for (const Case& c : cases) {
        auto r = parseGroupTemplate(c.text, "g");
        // A fault leaves no partial group, even when earlier lines were good.
        EXPECT_FALSE(r.group) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
    }
}

TEST(GuardianTemplate, ThePackagedGroupsAllLoad) {
    ASSERT_TRUE(resetAppWorld());
    auto set = guardian::loadGroupTemplates(24);
    EXPECT_EQ(set.error, "");
    EXPECT_EQ(set.groups.size(), 24u);
    // Files are numbered from 0, so 24 groups end at GDA_Group_23 and asking for 25 reaches for
    // GDA_Group_24. Packaging another template means raising both counts and this name.
    auto missing = guardian::loadGroupTemplates(25);
    EXPECT_EQ(missing.error, "Guardian/GDA_Group_24 is missing");
    // One missing file discards the 24 that would load.
    EXPECT_TRUE(missing.groups.empty());
    clearAppWorld();
}

}  // namespace
}  // namespace ostrel::test
