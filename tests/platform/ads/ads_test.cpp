/*
 * Steps the ads by hand in ticks of 1/120 second, so seconds of video pass without waiting.
 * Interstitials are checked for freezing the time scale and the mixer until an accepted tap,
 * rewarded videos for reporting their end once through the callback. Availability, auto-finish and
 * the time scale are global, so SetUp puts them back before each test.
 */
#include <gtest/gtest.h>

#include "platform/ads/ads.h"
#include "platform/audio/mixer.h"
#include "platform/engine/clock.h"

namespace ostrel::ads {
namespace {

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::reset();
        Time::setTimeScale(1);
        setAutoFinish(false);
        setAvailability(Availability::Ready);
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 120); ++i) tick(1.f / 120);
    }
};

TEST_F(AdsTest, InterstitialStopsTheClockAndClosesByATapAfterASecond) {
    Time::setTimeScale(0.5f);
    bool closed = false;
    ASSERT_TRUE(showInterstitial([&] { closed = true; }));
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(audio::Mixer::get().paused());  // and the sound with it
    tapInterstitial();  // too early
    EXPECT_TRUE(showing());
    run(1.01f);
    tapInterstitial();
    EXPECT_TRUE(closed);
    EXPECT_EQ(Time::timeScale(), 0.5f);  // the game's own time scale comes back
    EXPECT_FALSE(audio::Mixer::get().paused());
}

TEST_F(AdsTest, RewardedVideoCompletesSkipsOrIsAbsent) {
    int completed = 0, skipped = 0;
    auto done = [&](bool ok) { ok ? ++completed : ++skipped; };
    ASSERT_TRUE(showRewarded(done));
    // 588 ticks leave the video just short of five seconds; the 24 below carry it past.
    run(4.9f);
    EXPECT_EQ(completed, 0);
    run(0.2f);
    EXPECT_EQ(completed, 1);

    ASSERT_TRUE(showRewarded(done));
    skipRewarded();
    EXPECT_EQ(skipped, 1);

    setAvailability(Availability::None);
    EXPECT_FALSE(showRewarded(done));
    EXPECT_FALSE(showInterstitial());
    // Still two: a refused show must not call the callback.
    EXPECT_EQ(completed + skipped, 2);

    setAvailability(Availability::Skip);
    setAutoFinish(true);
    ASSERT_TRUE(showRewarded(done));
    run(0.1f);
    EXPECT_EQ(skipped, 2);
}

}  // namespace
}  // namespace ostrel::ads
