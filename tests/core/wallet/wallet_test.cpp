// The coin wallet as buildWallet makes it: balance, both offers, their
// labels and the coin dialog, on the wall clock and the engine clock.
#include <limits>

#include "../core_fixture.h"
#include "core/ads/ads_network.h"
#include "core/wallet/countdown_txt.h"
#include "core/wallet/flower_manager.h"
#include "core/wallet/wallet_builder.h"
#include "platform/ui/canvas.h"

namespace ostrel::test {
namespace {

// The wallet takes its balance and the moments of both offers from the store when it starts, so a
// test that needs other values writes the keys before make().
class WalletTest : public CoreTest {
protected:
    // Builds the wallet and runs its first frame (start).
    FlowerManager* make() {
        fm = buildWallet(canvas)->get<FlowerManager>();
        frame();
        return fm;
    }
    std::string freeLabel() const { return fm->waitingFree->myDisplay->text; }
    std::string videoLabel() const { return fm->waitingReward->myDisplay->text; }
    FlowerManager* fm = nullptr;
};

TEST_F(WalletTest, FreshInstallHas100CoinsAndBothOffersReady) {
    make();
    EXPECT_EQ(fm->myCurrentCash, 100);
    ASSERT_EQ(fm->displayCash.size(), 2u);
    // Both places that show the balance have to agree, whichever of them a player sees.
    for (auto& t : fm->displayCash) EXPECT_EQ(t->text, "100");
    EXPECT_TRUE(fm->haveFreeCollect);
    EXPECT_TRUE(fm->advideoAvai);
    EXPECT_TRUE(fm->signCollect->activeSelf());
    EXPECT_EQ(freeLabel(), "COLLECT");
    EXPECT_EQ(videoLabel(), "watch video for reward");
    EXPECT_EQ(fm->valOfFree->text, "10");
    EXPECT_EQ(fm->valOfRew->text, "50");
    EXPECT_EQ(fm->btnReward->get<ui::CanvasGroup>()->alpha, 1.f);
    EXPECT_FALSE(prefs::current().has("CashSave"));  // reading stores nothing
}

TEST_F(WalletTest, CollectingTheGiftCountsDownAndComesBackAfter80Seconds) {
    make();
    fm->ClickCollectFree();
    EXPECT_EQ(MyUtils::getSaveInt("CashSave", 0), 110);
    EXPECT_EQ(fm->displayCash[0]->text, "110");
    EXPECT_FALSE(fm->signCollect->activeSelf());
    // The label changes within the click itself, with no frame in between: 80 seconds read 1:20.
    EXPECT_EQ(freeLabel(), "1:20");
    fm->ClickCollectFree();  // not ready: nothing
    EXPECT_EQ(fm->myCurrentCash, 110);

    run(30);
    // A check in the middle of the wait must neither open the offer nor start the count again; 80
    // - 30 leaves 50 seconds.
    fm->CheckCollect();
    EXPECT_FALSE(fm->haveFreeCollect);
    EXPECT_EQ(freeLabel(), "0:50");
    // Together with the first 30 this makes 80.5 seconds, just past the end of the wait.
    run(50.5);
    EXPECT_TRUE(fm->haveFreeCollect);
    EXPECT_EQ(freeLabel(), "COLLECT");
    EXPECT_TRUE(fm->signCollect->activeSelf());
}

TEST_F(WalletTest, GiftReadinessFollowsTheStoredMoment) {
    struct Case {
        double agoSeconds;
        bool readyAtOnce;
        std::string label;
    };
    // The label shows what is left of 80 seconds: 79 ago leaves 1 and reads 0:1, and 15 ago leaves
    // 65 and reads 1:5. At 81 the wait is over when the wallet starts.
    const Case cases[] = {
        {79, false, "0:1"}, {81, true, "COLLECT"}, {15, false, "1:5"}, {71, false, "0:9"}, {0, false, "1:20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.agoSeconds);
        World::get().reset();
        canvas = ui::makeCanvas("Canvas");
        // Seconds held as a double do not convert by themselves to the clock's whole ticks, so the
        // cast is needed.
        auto ago = std::chrono::duration_cast<WallClock::TimePoint::duration>(std::chrono::duration<double>(c.agoSeconds));
        MyUtils::UpdateSaveString("LastTimeIGetFree", stampAt(WallClock::now() - ago));
        make();
        EXPECT_EQ(fm->haveFreeCollect, c.readyAtOnce);
        EXPECT_EQ(freeLabel(), c.label);
    }
    // The 79-second gift is ready once its label reaches the end.
    World::get().reset();
    canvas = ui::makeCanvas("Canvas");
    MyUtils::UpdateSaveString("LastTimeIGetFree", stampAt(WallClock::now() - std::chrono::seconds(79)));
    make();
    // 79 + 0.95 is still short of 80, and the next 0.1 carries it past. Both clocks move, so label
    // and stored moment agree.
    run(0.95);
    EXPECT_FALSE(fm->haveFreeCollect);
    run(0.1);
    EXPECT_TRUE(fm->haveFreeCollect);
    EXPECT_EQ(freeLabel(), "COLLECT");
}

TEST_F(WalletTest, SpendCashPaysOnlyWhatTheBalanceCovers) {
    struct Case {
        int balance;
        bool paid;
        int after;
    };
    // A balance equal to the price is enough and ends at 0. One coin less is refused and nothing
    // is taken.
    for (const Case& c : {Case{30, true, 0}, Case{29, false, 29}, Case{100, true, 70}}) {
        SCOPED_TRACE(c.balance);
        World::get().reset();
        // The refused case leaves its dialog open, and the 100-coin case after it expects none.
        utility::Dialogs::closeAll();
        canvas = ui::makeCanvas("Canvas");
        MyUtils::updateSaveInt("CashSave", c.balance);
        make();
        EXPECT_EQ(fm->SpendCash(30), c.paid);
        EXPECT_EQ(fm->myCurrentCash, c.after);
        EXPECT_EQ(MyUtils::getSaveInt("CashSave", -1), c.after);
        EXPECT_EQ(fm->displayCash[0]->text, std::to_string(c.after));
        EXPECT_EQ(dialogTitle(), c.paid ? "" : "Oops!");
        // current() may be null after a payment that went through, so the message is read only
        // where a dialog is expected.
        if (!c.paid) {
            EXPECT_EQ(utility::Dialogs::current()->message, "You don't have enough coins");
        }
        // Checks the parents too, so the coin dialog must really be on view and not just marked
        // active.
        EXPECT_EQ(fm->dialogCollect->activeInHierarchy(), !c.paid);
    }
}

TEST_F(WalletTest, GainSomeCashStoresAndShows) {
    make();
    fm->GainSomeCash(25);
    EXPECT_EQ(MyUtils::getSaveInt("CashSave", 0), 125);
    EXPECT_EQ(fm->displayCash[1]->text, "125");
}

TEST_F(WalletTest, BalanceNearTheIntLimitStaysAtTheLimit) {
    const int top = std::numeric_limits<int>::max();
    // Five below the limit, so the gift of 10 would overflow by 5 and is held at the limit
    // instead.
    MyUtils::updateSaveInt("CashSave", top - 5);
    make();
    fm->ClickCollectFree();  // +10
    EXPECT_EQ(fm->myCurrentCash, top);
    fm->GainSomeCash(top);
    EXPECT_EQ(MyUtils::getSaveInt("CashSave", 0), top);
    EXPECT_EQ(fm->displayCash[0]->text, std::to_string(top));
    // Paying a negative price cannot wrap round either.
    EXPECT_TRUE(fm->SpendCash(std::numeric_limits<int>::min()));
    EXPECT_EQ(fm->myCurrentCash, top);
}

TEST_F(WalletTest, WatchedVideoPays50AndWaitsFiveSeconds) {
    // The service object has to exist before the click, or there is nothing to show the advert.
    AdsNetwork::createServiceObject();
    ads::setAvailability(ads::Availability::Ready);
    make();
    fm->ClickRewardWatch();
    ASSERT_TRUE(ads::showing());
    // The wall clock stands still while the engine clock plays the advert and 0.1 seconds more.
    // The label already reads 0:4, so it counts on engine time, with 4.9 seconds left and the
    // fraction cut off.
    run(ads::kRewardedSeconds + 0.1, false);
    EXPECT_FALSE(ads::showing());
    EXPECT_EQ(fm->myCurrentCash, 150);
    EXPECT_EQ(MyUtils::getSaveInt("CashSave", 0), 150);
    EXPECT_TRUE(MyUtils::ReadTimeStamp("LastTimeIWatchVideo").has_value());
    EXPECT_FALSE(fm->advideoAvai);
    EXPECT_EQ(videoLabel(), "0:4");  // 0.1 s after the advert closed
    fm->ClickRewardWatch();  // not ready yet: no advert
    EXPECT_FALSE(ads::showing());
    // Here both clocks pass the five seconds, so the offer opens again.
    run(5.1);
    EXPECT_TRUE(fm->advideoAvai);
    EXPECT_EQ(videoLabel(), "watch video for reward");
}

TEST_F(WalletTest, SkippedOrMissingVideoPaysNothing) {
    struct Case {
        bool service;
        ads::Availability ads;
    };
    // An advert broken off, a service with no advert, and an advert ready with no service object
    // to ask for it. All three must end alike.
    for (const Case& c : {Case{true, ads::Availability::Skip}, Case{true, ads::Availability::None},
                          Case{false, ads::Availability::Ready}}) {
        World::get().reset();
        canvas = ui::makeCanvas("Canvas");
        if (c.service) AdsNetwork::createServiceObject();
        ads::setAvailability(c.ads);
        make();
        fm->ClickRewardWatch();
        run(ads::kRewardedSeconds + 0.1, false);
        EXPECT_EQ(fm->myCurrentCash, 100);
        // A video that paid nothing starts no wait, so the player can try again at once.
        EXPECT_TRUE(fm->advideoAvai);
        EXPECT_EQ(videoLabel(), "watch video for reward");
        EXPECT_FALSE(prefs::current().has("LastTimeIWatchVideo"));
    }
}

TEST_F(WalletTest, VideoOfferWaitsOnlyUnderFiveSeconds) {
    // The limit itself counts as ready: 4 seconds ago leaves 1 to wait, 5 seconds ago leaves none.
    for (auto [ago, ready] : {std::pair{4, false}, std::pair{5, true}}) {
        World::get().reset();
        canvas = ui::makeCanvas("Canvas");
        MyUtils::UpdateSaveString("LastTimeIWatchVideo", stampAt(WallClock::now() - std::chrono::seconds(ago)));
        make();
        EXPECT_EQ(fm->advideoAvai, ready) << ago;
        EXPECT_EQ(videoLabel(), ready ? "watch video for reward" : "0:1");
    }
}

TEST(CountdownFormat, MinutesAndSecondsWithoutLeadingZeros) {
    struct Case {
        double s;
        const char* text;
    };
    // Neither part is padded, so 65 reads 1:5 and 600 reads 10:0, unlike the lives countdown.
    // Fractions are cut off, so 59.5 stays at 0:59 and does not become 1:0.
    for (const Case& c : {Case{80, "1:20"}, Case{65, "1:5"}, Case{9, "0:9"}, Case{9.99, "0:9"}, Case{59.5, "0:59"},
                          Case{600, "10:0"}, Case{0.2, "0:0"}})
        EXPECT_EQ(CountdownTxt::format(c.s), c.text) << c.s;
}

}  // namespace
}  // namespace ostrel::test
