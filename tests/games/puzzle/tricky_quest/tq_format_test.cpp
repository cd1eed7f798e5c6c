// The level loader: a good file reads, and each kind of mistake a designer
// can make is refused with its line and what is wrong.
#include <gtest/gtest.h>

#include "games/puzzle/tricky_quest/tq_format.h"

namespace ostrel::tricky {
namespace {

const std::string kHead = "level question=Q solution=S\n";
// A file in which nothing calls CompleteTheRound is refused, so the solve cases include this
// binding to leave their solve line as the only mistake.
const std::string kSolved = "on A.tap -> level.CompleteTheRound 0.5\n";

TEST(TrickyFormat, AHandWrittenFileReads) {
    LevelLoad r = parseLevel(
        "# a comment\n"
        "level question=Q solution=S keys=shake   # trailing comment\n"
        "object A image art=star x=-10 y=20 w=80 h=90 color=#ff4f8b80\n"
        "object Say text say=\"two words\" parent=A size=40\n"
        "component A TKTapCount _TargetAmount=12 theTalk=Say\n"
        "on A.tap -> A.ATap\n"
        "on A._EVComplete -> level.CompleteTheRound 0.5\n"
        "on A._EVWrong -> Say.say TQ_Done\n"
        "solve tap A 12\n",
        "T");
    ASSERT_TRUE(r.level) << r.error;
    const LevelPlan& l = *r.level;
    // The comment after keys=shake on the same line must not end up in the list.
    EXPECT_EQ(l.keys, (std::vector<std::string>{"shake"}));
    ASSERT_EQ(l.objects.size(), 2u);
    EXPECT_EQ(l.objects[0].position.x, -10);
    EXPECT_EQ(l.objects[0].size.y, 90);
    EXPECT_TRUE(l.objects[0].color.has_value());
    EXPECT_TRUE(l.objects[0].tappable);
    EXPECT_EQ(l.objects[1].literal, "two words");
    // A parent is kept as an index into objects: A was declared first, so Say's parent is 0.
    EXPECT_EQ(l.objects[1].parent, 0);
    ASSERT_EQ(l.components.size(), 1u);
    EXPECT_EQ(l.components[0].settings.size(), 2u);
    ASSERT_EQ(l.bindings.size(), 3u);
    // Bindings keep the order of the file, so index 1 is the _EVComplete line with its 0.5.
    EXPECT_FLOAT_EQ(l.bindings[1].arg.f, 0.5f);
    ASSERT_EQ(l.solve.size(), 1u);
    // Step arguments stay text, the count included; whoever plays the step converts them.
    EXPECT_EQ(l.solve[0].args, (std::vector<std::string>{"A", "12"}));
}

TEST(TrickyFormat, MistakesAreNamedWithTheirLine) {
    const std::string a = "object A image\n";
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"", "line 1: the file has no level line"},
        {"level\n", "line 1: the level needs question="},
        {kHead + "objekt A image\n", "line 2: unknown statement 'objekt'"},
        {"level question=Q keys=shake,jump\n", "line 1: keys= takes shake, upside, left or facedown, not 'jump'"},
        {kHead + "object A blob\n", "line 2: unknown kind 'blob'"},
        {kHead + a + "object A text\n", "line 3: an object named 'A' already exists"},
        {kHead + "object A image parent=B\n", "line 2: parent 'B' is not an object above this line"},
        {kHead + "object A image x=12px\n", "line 2: x=12px is not a number"},
        {kHead + "object A image color=pink\n", "line 2: color=pink is not #rrggbb"},
        {kHead + "object A image art=unicorn\n", "line 2: unknown art 'unicorn'"},
        {kHead + "object A text say=\"open\n", "line 2: a quote is not closed"},
        {kHead + "component A TKDrag\n", "line 2: no object named 'A' above this line"},
        {kHead + a + "component A TKJump\n", "line 3: unknown block 'TKJump'"},
        {kHead + a + "component A TKTapCount speed=3\n", "line 3: TKTapCount has no setting 'speed'"},
        {kHead + a + "component A TKTapCount _TargetAmount=ten\n", "line 3: _TargetAmount: 'ten' is not a whole number"},
        {kHead + a + "component A TKTrigger correctOnes=A,Z\n", "line 3: no object named 'Z'"},
        {kHead + a + "on A.clicked -> level.AWrongAction\n", "line 3: 'A' raises no event 'clicked'"},
        {kHead + a + "on A.tap -> A.Jump\n", "line 3: 'A' has no operation 'Jump'"},
        {kHead + a + "on A.tap -> level.CompleteTheRound\n", "line 3: CompleteTheRound needs a number"},
        {kHead + a + "on A.tap -> level.AWrongAction 3\n", "line 3: AWrongAction: takes no argument"},
        {kHead + a + "on A.tap level.AWrongAction\n", "line 3: a binding reads"},
        {kHead + a + "component A TKInput\ncomponent A TKTapOrder\non A._EVComplete -> level.AWrongAction\n",
         "line 5: two blocks of 'A' raise '_EVComplete'"},
        {kHead + a + "on A.tap -> level.AWrongAction\n", "line 4: nothing calls level.CompleteTheRound"},
        {kHead + a + kSolved + "solve fly A\n", "line 4: unknown solve action 'fly'"},
        {kHead + a + kSolved + "solve drag A\n", "line 4: solve drag takes 2 values"},
    };
    for (const Case& c : cases) {
        LevelLoad r = parseLevel(c.text, "TrickQuest/Tricky9");
        EXPECT_FALSE(r.level) << c.text;
        // A search instead of a comparison, so a case may give just the start of a longer message,
        // as "a binding reads" does. The name passed to parseLevel must stand directly before the
        // line number.
        EXPECT_NE(r.error.find("TrickQuest/Tricky9, " + c.error), std::string::npos)
            << "for:\n" << c.text << "got: " << r.error;
    }
}

}  // namespace
}  // namespace ostrel::tricky
