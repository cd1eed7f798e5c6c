// Face mash up in a clean world per test, its photos from a real
// ostrel-server: the level list, answers in either order, the locks, a
// source photo that arrives after its level, and the end of the list.
#include <gtest/gtest.h>

#include "app_world.h"

#include <chrono>
#include <functional>
#include <algorithm>
#include <set>

#include "core/lives/life_manager.h"
#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "games/puzzle/face_mashup/ff_control.h"
#include "games/puzzle/face_mashup/ff_lib.h"
#include "games/puzzle/face_mashup/ff_scene.h"
#include "platform/engine/engine.h"
#include "platform/net/http.h"
#include "platform/services/services.h"
#include "platform/utility/dialogs.h"
#include "../server_level_game.h"

namespace ostrel::test {
namespace {
using puzzle::LevelState;

// Checks the photo-ID helpers and the packaged level list without a server, then plays levels
// through the control's own click methods, watching lives, coins, locks and saved progress. A
// level counts as playing once its blended photo is in, while the two source photos may still be
// on their way, so tests wait for the two separately. An answer is a pair of roster indices set on
// the dropdowns and then submitted.
TEST(FFLib, PhotoIDsNameTheirMemberWithoutDigitsAndEveryPackagedLevelMixesTwo) {
    // This helper cuts at the underscore only, so the 2 stays; memberOf also drops the digits and
    // lowers the case.
    EXPECT_EQ(FF_Lib::GetTheNameByTheID("faye2_4"), "faye2");
    EXPECT_EQ(FF_Lib::memberOf("Faye2_4"), "faye");
    EXPECT_EQ(FF_Lib::memberOf("coen_1"), "coen");
    // A level needs two IDs: without the dash, or with nothing after it, split gives no value.
    EXPECT_FALSE(FF_Lib::split("faye_1"));
    EXPECT_FALSE(FF_Lib::split("faye_1-"));
    ASSERT_TRUE(resetAppWorld());
    tempSave::loadContent();
    FF_Lib lib;
    lib.load();
    ASSERT_EQ(lib.levels.size(), 106u);
    std::set<std::string> roster(lib.mems.begin(), lib.mems.end());
    for (const auto& level : lib.levels) {
        auto ids = FF_Lib::split(level);
        ASSERT_TRUE(ids) << level;
        EXPECT_TRUE(roster.count(FF_Lib::memberOf(ids->photo1))) << level;
        EXPECT_TRUE(roster.count(FF_Lib::memberOf(ids->photo2))) << level;
        // Members are compared, not photo IDs, so mixing "faye_1" with "faye2_4" would fail as one
        // member twice.
        EXPECT_NE(FF_Lib::memberOf(ids->photo1), FF_Lib::memberOf(ids->photo2)) << level;
    }
    clearAppWorld();
}

class FFControlTest : public ServerLevelGame {
protected:
    void SetUp() override {
        ServerLevelGame::SetUp();
        Scenes::add({"GM26", [] { buildFaceMashupScene(); }});
    }
    // `progress` is the number of levels solved: 0 opens level 1, 105 opens the last of the 106,
    // and 106 is past the end. It is saved before the scene loads so that the control starts from
    // it.
    void open(int progress = 0) {
        MyUtils::updateSaveInt(MyUtils::prKeyFacemash, progress);
        tempSave::playingGame = 26;
        Scenes::loadNow("GM26");
        frames(1);
        c = World::get().findIncludingInactive("FF_Control")->get<FF_Control>();
    }
    // Turns a photo ID into the dropdown index of its member. A member missing from the list gives
    // the list's size, one past the last valid index.
    int member(const std::string& photoID) {
        auto& mems = c->lib->mems;
        return int(std::find(mems.begin(), mems.end(), FF_Lib::memberOf(photoID)) - mems.begin());
    }
    void pick(int a, int b) {
        c->dropPick1->setValue(a);
        c->dropPick2->setValue(b);
    }
    // A source photo's object stays inactive until its picture has arrived.
    bool sourcesIn() { return c->photo1->gameObject().activeSelf() && c->photo2->gameObject().activeSelf(); }
    int coins() { return MyUtils::getSaveInt("CashSave", 100); }
    int lives() { return c->flow.lives->myLivesLeft; }

    FF_Control* c = nullptr;
};

TEST_F(FFControlTest, SubmitWaitsForBothPicksAWrongPairCostsALifeAndTheRightOneInEitherOrderOpensBothLocks) {
    open();
    EXPECT_TRUE(c->flow.pregame->activeSelf());
    c->ClickStartGame();
    ASSERT_TRUE(until([&] { return c->flow.playing(); }));
    EXPECT_EQ(c->lvlText->text, "Level 1");
    EXPECT_FALSE(c->btSubmit->interactable);
    // The direct call gets past the disabled button, so the method itself has to ignore an
    // unfinished answer.
    c->ClickSubmit();  // nothing picked
    EXPECT_EQ(lives(), 5);
    const int a = member(c->mID1), b = member(c->mID2);
    // Ends on the smallest index that is neither answer: with a = 0 and b = 1 that is 2. Paired
    // with `a` it makes a half-right answer, which must still cost a life.
    int other = 0;
    while (other == a || other == b) ++other;
    c->dropPick1->setValue(a);
    EXPECT_FALSE(c->btSubmit->interactable);
    c->dropPick2->setValue(other);
    EXPECT_TRUE(c->btSubmit->interactable);
    c->ClickSubmit();
    EXPECT_EQ(lives(), 4);
    EXPECT_EQ(c->pick1, a);  // the picks stay
    EXPECT_EQ(MyUtils::getSaveInt(MyUtils::prKeyFacemash, 0), 0);
    pick(b, a);
    c->ClickSubmit();
    EXPECT_EQ(MyUtils::getSaveInt(MyUtils::prKeyFacemash, 0), 1);
    EXPECT_EQ(lives(), 4);
    EXPECT_EQ(coins(), 100);
    EXPECT_FALSE(c->locks[0]->activeSelf());
    EXPECT_FALSE(c->locks[1]->activeSelf());
    EXPECT_TRUE(c->btNext->activeSelf());
    EXPECT_FALSE(c->btSubmit->gameObject().activeSelf());
    EXPECT_FALSE(c->dropPick1->interactable);
}

TEST_F(FFControlTest, ALockOpensOnceForItsPriceEvenBeforeItsPhotoArrives) {
    open();
    c->ClickStartGame();
    ASSERT_TRUE(until([&] { return c->flow.playing(); }));
    // If the photo were already in, the purchase below would not show that a lock can open over an
    // empty frame, so the test stops here in that case.
    ASSERT_FALSE(c->photo2->gameObject().activeSelf());  // an empty frame under the lock
    c->ClickBuyHelp(1);
    EXPECT_EQ(coins(), 75);
    EXPECT_FALSE(c->locks[1]->activeSelf());
    EXPECT_TRUE(c->locks[0]->activeSelf());
    // The first purchase took 25 of the 100 coins; a second charge would leave 50.
    c->ClickBuyHelp(1);  // open already: not sold again
    EXPECT_EQ(coins(), 75);
    ASSERT_TRUE(until([&] { return sourcesIn(); }));
    EXPECT_EQ(c->photo2->sprite->name, c->mID2);
}

TEST_F(FFControlTest, ASourcePhotoStillOnItsWayNeverLandsInTheNextLevel) {
    open();
    c->ClickStartGame();
    ASSERT_TRUE(until([&] { return c->flow.playing(); }));
    ASSERT_FALSE(sourcesIn());  // the blend is in, its sources are not
    pick(member(c->mID1), member(c->mID2));
    c->ClickSubmit();
    // Moves on while the first level's source photos are still loading. From here mID1 and mID2
    // name the second level's photos.
    c->ClickNext();
    EXPECT_EQ(c->levelID, c->lib->levels[1]);
    EXPECT_FALSE(c->photo1->gameObject().activeSelf());
    ASSERT_TRUE(until([&] { return c->flow.playing() && sourcesIn(); }));
    // Gives a late reply to the first level's requests time to arrive; if it were put on screen, a
    // sprite name below would differ.
    frames(30);
    EXPECT_EQ(c->photoFinal->sprite->name, c->lib->levels[1]);
    EXPECT_EQ(c->photo1->sprite->name, c->mID1);
    EXPECT_EQ(c->photo2->sprite->name, c->mID2);
}

TEST_F(FFControlTest, PastTheLastLevelStartingShowsTheNoMoreLevelPanel) {
    open(106);
    EXPECT_EQ(c->flow.state, LevelState::NoMoreLevel);
    c->ClickStartGame();
    EXPECT_EQ(c->flow.state, LevelState::NoMoreLevel);
    EXPECT_TRUE(c->flow.noMoreLevel->activeSelf());
    EXPECT_FALSE(c->flow.playArea->activeSelf());
    // The last level solved: its next button ends on the same panel.
    open(105);
    c->ClickStartGame();
    ASSERT_TRUE(until([&] { return c->flow.playing(); }));
    pick(member(c->mID1), member(c->mID2));
    c->ClickSubmit();
    // Solving level index 105 brings the progress to 106, the value the first half of this test
    // opened with.
    c->ClickNext();
    EXPECT_TRUE(c->flow.noMoreLevel->activeSelf());
}

}  // namespace
}  // namespace ostrel::test
