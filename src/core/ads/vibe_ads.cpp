#include "core/ads/vibe_ads.h"

#include "core/ads/ads_network.h"
#include "core/save/my_utils.h"

namespace ostrel {

void VibeAds::start() { _ADS = AdsNetwork::find(); }

void VibeAds::CheckToShowAd() {
    ++aCount;
    if (stepToShow <= 0 || aCount % stepToShow != 0) return;
    MyUtils::_DebugOnEditor("Time to show ad");
    if (AdsNetwork* ads = _ADS.get()) ads->callShowAd(0);
}

void VibeAds::CallAdImmediately() {
    MyUtils::_DebugOnEditor("Show ad immediately");
    if (AdsNetwork* ads = _ADS.get()) ads->callShowAd(0);
}

}  // namespace ostrel
