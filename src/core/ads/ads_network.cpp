#include "core/ads/ads_network.h"

#include "core/save/temp_save.h"
#include "platform/ads/ads.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace ostrel {

const std::string AdsNetwork::msgOnSuccesReward = "WatchRewardSuccess";
const std::string AdsNetwork::msgOnSkipReward = "SkippedTheReward";

// The object lives for the whole run, so this happens once. The stand-in
// service reports each video's outcome through the call handed to it, so
// subscribing means routing every outcome through onRewardOutcome.
void AdsNetwork::start() { subscribed_ = true; }

void AdsNetwork::callShowAd(float /*delay*/) {
    if (!ads::interstitialReady()) return;
    ads::showInterstitial();
}

bool AdsNetwork::CheckRewardVideo() { return ads::rewardedReady(); }

void AdsNetwork::PlayRewardVideo() {
    if (!ads::rewardedReady()) return;
    Ref<AdsNetwork> self(this);
    ads::showRewarded([self](bool completed) {
        if (AdsNetwork* me = self.get()) me->onRewardOutcome(completed);
    });
}

// The receiver is read when the video ends: a receiver destroyed meanwhile
// reads as null and gets nothing.
void AdsNetwork::onRewardOutcome(bool completed) {
    GameObject* rcv = getRewardOBJ.get();
    if (!rcv) return;
    sendMessage(rcv, completed ? msgOnSuccesReward : msgOnSkipReward, {}, Receiver::Optional);
}

AdsNetwork* AdsNetwork::find() {
    GameObject* o = World::get().find(tempSave::adObjectName);
    return o ? o->get<AdsNetwork>() : nullptr;
}

AdsNetwork* AdsNetwork::createServiceObject() {
    GameObject* o = GameObject::create(tempSave::adObjectName);
    World::get().keepAcrossScenes(o);
    return o->add<AdsNetwork>();
}

}  // namespace ostrel
