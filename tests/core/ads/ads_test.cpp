// The advert gateway over the stand-in service, and the Vibe cadence.
#include "../core_fixture.h"
#include "core/ads/ads_network.h"
#include "core/ads/vibe_ads.h"

namespace ostrel::test {
namespace {

// The receiver counts the two messages an advert can end with. finishAdvert runs just past the
// length of a rewarded advert, so one that is showing has ended by the time it returns.
class AdsTest : public CoreTest {
protected:
    Listener* receiver() {
        return GameObject::create("Receiver")->add<Listener>(
            std::vector<std::string>{"WatchRewardSuccess", "SkippedTheReward"});
    }
    void finishAdvert() { run(ads::kRewardedSeconds + 0.1, false); }
};

TEST_F(AdsTest, RewardedOutcomeGoesToTheReceiver) {
    struct Case {
        ads::Availability mode;
        bool ready;
        int success, skipped;
    };
    // Ready shows an advert and rewards, Skip shows one but reports it skipped, and None shows
    // nothing, so neither message may arrive.
    const Case cases[] = {{ads::Availability::Ready, true, 1, 0},
                          {ads::Availability::Skip, true, 0, 1},
                          {ads::Availability::None, false, 0, 0}};
    for (const Case& c : cases) {
        // Starts each case from an empty world, so no service or receiver is left over from the
        // case before.
        World::get().reset();
        AdsNetwork* ads = AdsNetwork::createServiceObject();
        ads::setAvailability(c.mode);
        Listener* rcv = receiver();
        frame();
        EXPECT_EQ(ads->CheckRewardVideo(), c.ready);
        ads->getRewardOBJ = &rcv->gameObject();
        ads->PlayRewardVideo();
        EXPECT_EQ(ads::showing(), c.ready);
        finishAdvert();
        EXPECT_EQ(rcv->count("WatchRewardSuccess"), c.success);
        EXPECT_EQ(rcv->count("SkippedTheReward"), c.skipped);
        EXPECT_EQ(ads->getRewardOBJ.get(), &rcv->gameObject());  // not cleared
    }
}

TEST_F(AdsTest, ReceiverDestroyedByASceneChangeGetsNothing) {
    Scenes::add({"A", [] {}});
    Scenes::add({"B", [] {}});
    Scenes::loadNow("A");
    AdsNetwork* ads = AdsNetwork::createServiceObject();
    ads::setAvailability(ads::Availability::Ready);
    Listener* rcv = receiver();
    ads->getRewardOBJ = &rcv->gameObject();
    ads->PlayRewardVideo();
    // The scene changes while the advert is still running, so it ends with its receiver already
    // destroyed and the reference must read as empty.
    Scenes::loadNow("B");
    finishAdvert();
    EXPECT_FALSE(ads->getRewardOBJ);
    EXPECT_EQ(AdsNetwork::find(), ads);  // the service lives on
}

TEST_F(AdsTest, InterstitialOnlyWhenReady) {
    AdsNetwork* ads = AdsNetwork::createServiceObject();
    // No availability has been set in this test yet, so the request must pass without showing
    // anything.
    ads->callShowAd(0.5f);
    EXPECT_FALSE(ads::showing());
    ads::setAvailability(ads::Availability::Ready);
    ads->callShowAd(0);
    EXPECT_TRUE(ads::showing());
    EXPECT_EQ(ads::showingKind(), ads::Kind::Interstitial);
}

// Looking for the service must not create one.
TEST_F(AdsTest, NoServiceObjectMeansNoAdverts) { EXPECT_EQ(AdsNetwork::find(), nullptr); }

TEST_F(AdsTest, VibeCadenceShowsOnEveryThirdCallOfAVisit) {
    AdsNetwork::createServiceObject();
    ads::setAvailability(ads::Availability::Ready);
    auto* vibe = GameObject::create("VibeAds")->add<VibeAds>();
    frame();
    std::vector<bool> shown;
    // Each advert is finished before the next call; otherwise showing() would still be true from
    // the earlier one and calls 4 and 5 would read as shown.
    for (int i = 0; i < 6; ++i) {
        vibe->CheckToShowAd();
        shown.push_back(ads::showing());
        finishAdvert();
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, true}));
    // A new visit counts from 0; an immediate advert ignores the count.
    auto* again = GameObject::create("VibeAds")->add<VibeAds>();
    frame();
    // This is the first call of the new visit, two short of the cadence, so the advert after it
    // can come from CallAdImmediately alone.
    again->CheckToShowAd();
    EXPECT_FALSE(ads::showing());
    again->CallAdImmediately();
    EXPECT_TRUE(ads::showing());
    finishAdvert();
    again->stepToShow = 0;  // never by cadence, and no division by zero
    // Four calls would reach the usual third. No advert is finished in between, so the single
    // check afterwards would still see one that any of them had started.
    for (int i = 0; i < 4; ++i) again->CheckToShowAd();
    EXPECT_FALSE(ads::showing());
}

}  // namespace
}  // namespace ostrel::test
