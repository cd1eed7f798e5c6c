/*
 * Forwards interstitial requests to the AdsNetwork looked up once in start(); when none was found,
 * the requests are dropped.
 */
#include "core/ads/vibe_ads.h"

#include "core/ads/ads_network.h"
#include "core/save/my_utils.h"

namespace ostrel {

void VibeAds::start() { ads = AdsNetwork::find(); }

void VibeAds::CheckToShowAd() {
    ++aCount;
    // With 3, calls 3 and 6 pass; zero is tested first because % 0 is undefined.
    if (stepToShow <= 0 || aCount % stepToShow != 0) return;
    MyUtils::debugOnEditor("Time to show ad");
    if (AdsNetwork* service = ads.get()) service->callShowAd(0);
}

void VibeAds::CallAdImmediately() {
    MyUtils::debugOnEditor("Show ad immediately");
    if (AdsNetwork* service = ads.get()) service->callShowAd(0);
}

}  // namespace ostrel
