/*
 * Asks the advert service for an interstitial; the gate and the counter both end in
 * advertWhenReady, which returns false without a service.
 */
#include "games/puzzle/frame/adverts.h"

#include "core/ads/ads_network.h"
#include "core/save/my_utils.h"

namespace ostrel::puzzle {

bool advertGate() {
    if (!MyUtils::ShoudShowTheAd()) return false;
    return advertWhenReady();
}

bool advertWhenReady() {
    AdsNetwork* ads = AdsNetwork::find();
    if (!ads) return false;
    ads->callShowAd(0);
    return true;
}

bool EverySecondEvent::count() {
    // Tested before the increment: counts 0, 1, 2, 3 give no, yes, no, yes.
    bool odd = chanceToShowAd % 2 == 1;
    ++chanceToShowAd;
    return odd && advertWhenReady();
}

}  // namespace ostrel::puzzle
