// Guardian in a clean world per test, the scene "GM28" loaded as the
// launcher loads it, with the advert service present.
#include <gtest/gtest.h>

#include "app_world.h"

#include <filesystem>
#include <fstream>

#include "core/ads/ads_network.h"
#include "core/save/temp_save.h"
#include "games/arcade/guardian/gda_control.h"
#include "games/arcade/guardian/gda_group.h"
#include "games/arcade/guardian/gda_scene.h"
#include "platform/ads/ads.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/l10n/l10n.h"
#include "platform/utility/dialogs.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

class GuardianTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(resetAppWorld());
        Random::seed(3);
        AdsNetwork::createServiceObject();
        ads::setAvailability(ads::Availability::Ready);
        Scenes::add({"GM28", buildGuardianScene});
        tempSave::playingGame = 28;
    }
    void TearDown() override {
        // The end of a game offers an interstitial; nothing stays on screen.
        ads::setAutoFinish(true);
        ads::tick(ads::kRewardedSeconds + 1);
        ads::tick(ads::kRewardedSeconds + 1);
        ads::setAutoFinish(false);
        ads::setAvailability(ads::Availability::None);
        clearAppWorld();
    }
    void load() {
        Scenes::loadNow("GM28");
        frames(1);
    }
    GDAControl* control() { return World::get().findIncludingInactive("GDAControl")->get<GDAControl>(); }
    int liveGroups() {
        int n = 0;
        for (auto& g : control()->allEnemies)
            if (g && !g->retired()) ++n;
        return n;
    }
    // Play with the shield out of the way until the balloon is hit.
    friend void takeTheOfferWithoutReward(GuardianTest& t, bool gone);
    bool playUntilHit(int limit = 120 * 40) {
        control()->shield->setWorldPosition({-2.5f, 4, 0});
        for (int i = 0; i < limit && control()->session.state == GDAState::Playing; ++i) frames();
        return control()->session.state == GDAState::Hit;
    }
};

// However a group goes (its obstacles done, its box leaving the bottom
// wall, far below the view, hidden at once by its retirement), the field
// keeps exactly five groups ahead.
TEST_F(GuardianTest, EachGroupThatLeavesIsReplacedOnce) {
    load();
    control()->ClickStartTheGame();
    control()->balloon->setWorldPosition({40, -2.8f, 0});  // nothing can end the game
    ASSERT_EQ(liveGroups(), 5);
    for (int i = 0; i < 120 * 60; ++i) {
        frames();
        ASSERT_EQ(liveGroups(), 5) << "after " << i << " frames";
    }
    EXPECT_GE(control()->spawnedCount(), 5 + 10);  // a minute of groups went by
    EXPECT_EQ(control()->session.state, GDAState::Playing);
}

// A group with every obstacle at one height still enters play and reaches
// the balloon, and the spacing leaves room for it.
TEST_F(GuardianTest, AFlatGroupReachesTheBalloon) {
    load();
    GDAControl* c = control();
    GDAGroup* flat = c->allEnemies[10].get();  // one row, a block in the middle
    EXPECT_EQ(flat->myHeight, 1);
    for (auto& g : c->allEnemies) g->clearAway();
    for (int& n : c->rdOrder) n = 10;
    c->nextPosiForSpawn = 6;
    c->LetSpawnAGroup();
    c->ClickStartTheGame();
    ASSERT_TRUE(playUntilHit());
    EXPECT_FALSE(flat->retired());
}

TEST_F(GuardianTest, TheSecondChanceOnceThenStraightToTheEnd) {
    load();
    control()->ClickStartTheGame();
    ASSERT_TRUE(playUntilHit());
    int score = control()->session.score;
    frames(90);  // the pause: nothing scrolls, nothing offered yet
    EXPECT_EQ(control()->session.score, score);
    EXPECT_FALSE(control()->omcAlert->activeSelf());
    frames(12);
    ASSERT_TRUE(control()->omcAlert->activeSelf());
    control()->ClickOneMoreChange();
    ASSERT_TRUE(ads::showing());
    // A reward message that is not awaited (a second one) changes nothing.
    ads::setAutoFinish(true);
    ads::tick(ads::kRewardedSeconds + 0.1f);
    frames(1);
    EXPECT_EQ(control()->session.state, GDAState::Playing);
    EXPECT_FALSE(control()->onMoreChance);
    sendMessage(&control()->gameObject(), AdsNetwork::msgOnSkipReward, {}, Receiver::Optional);
    EXPECT_EQ(control()->session.state, GDAState::Playing);
    // Nearby groups were cleared; the score goes on from where it froze.
    for (auto& g : control()->allEnemies) {
        if (!g->retired()) {
            EXPECT_GE(g->gameObject().worldPosition().y + float(g->myHeight / 2), 6.f);
        }
    }
    ASSERT_TRUE(playUntilHit());
    EXPECT_GE(control()->session.score, score);
    frames(100);
    EXPECT_EQ(control()->session.state, GDAState::Over);
    EXPECT_FALSE(control()->omcAlert->activeSelf());
    EXPECT_TRUE(World::get().find("_YouWin"));
}

// The offer taken, then no reward: a skipped video, or a video gone since
// the offer was made (nothing would ever come). Either way the game ends.
void takeTheOfferWithoutReward(GuardianTest& t, bool gone);

TEST_F(GuardianTest, ASkippedVideoEndsTheGame) { takeTheOfferWithoutReward(*this, false); }
TEST_F(GuardianTest, AVideoGoneSinceTheOfferEndsTheGame) { takeTheOfferWithoutReward(*this, true); }

// A damaged template: the dialog names the file, its line and the fault,
// and the game never starts.
TEST_F(GuardianTest, ABrokenTemplateShowsADialogInsteadOfStarting) {
    fs::path dir = fs::temp_directory_path() / "ostrel_guardian_bad";
    fs::create_directories(dir / "Guardian");
    std::ofstream(dir / "Guardian" / "GDA_Group_3.txt") << "box x=0 y=0\nbox x=1 y=0 w=oops\n";
    auto roots = Resources::roots();
    roots.insert(roots.begin(), dir);
    Resources::setRoots(roots);
    load();
    const auto* d = utility::Dialogs::current();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->title, l10n::translate("GDA_BrokenTitle"));
    EXPECT_NE(d->message.find("Guardian/GDA_Group_3, line 2: w=oops is not a number"), std::string::npos);
    EXPECT_EQ(control()->templateError(), "Guardian/GDA_Group_3, line 2: w=oops is not a number");
    control()->ClickStartTheGame();
    frames(10);
    EXPECT_EQ(control()->session.state, GDAState::Loading);
    EXPECT_EQ(control()->spawnedCount(), 0);
    fs::remove_all(dir);
}

void takeTheOfferWithoutReward(GuardianTest& t, bool gone) {
    t.load();
    t.control()->ClickStartTheGame();
    ASSERT_TRUE(t.playUntilHit());
    frames(100);
    ASSERT_TRUE(t.control()->omcAlert->activeSelf());
    if (gone) {
        ads::setAvailability(ads::Availability::None);
        t.control()->ClickOneMoreChange();
    } else {
        ads::setAvailability(ads::Availability::Skip);
        t.control()->ClickOneMoreChange();
        ads::skipRewarded();
        ads::tick(0.1f);
    }
    frames(2);
    EXPECT_EQ(t.control()->session.state, GDAState::Over);
    EXPECT_FALSE(t.control()->omcAlert->activeSelf());
    EXPECT_TRUE(World::get().find("_YouWin"));
}

}  // namespace
}  // namespace ostrel::test
