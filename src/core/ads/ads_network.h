// The single gateway to the advertising service, on the persistent service
// object "Adnetworks". Interstitials are shown when one is ready; a rewarded
// video reports its outcome as a message to the receiver the caller set:
//
//   if (auto* ads = AdsNetwork::find()) {
//       ads->_GetRewardOBJ = &gameObject();   // handles "WatchRewardSuccess"
//       ads->PlayRewardVideo();
//   }
//
// The receiver is a weak reference: one destroyed by a scene change gets
// nothing. It is not cleared after a video; the next caller replaces it.
#pragma once
#include <string>

#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"

namespace ostrel {

class AdsNetwork : public Behaviour<AdsNetwork, "AdsNetwork"> {
public:
    static const std::string msgOnSuccesReward;  // "WatchRewardSuccess"
    static const std::string msgOnSkipReward;    // "SkippedTheReward"

    Ref<GameObject> getRewardOBJ;  // receiver of the current rewarded video's outcome
    void start() override;

    // Shows an interstitial when one is ready. `delay` is accepted and unused.
    void callShowAd(float delay);
    bool CheckRewardVideo();
    // Plays a rewarded video when one is ready; otherwise nothing happens and
    // no message is sent.
    void PlayRewardVideo();

    // The AdsNetwork of the live "Adnetworks" object; null when there is none.
    static AdsNetwork* find();
    // Creates the "Adnetworks" service object (kept across scenes) with its
    // AdsNetwork; the home screen calls it once a run.
    static AdsNetwork* createServiceObject();

    template <class F>
    void fields(F& f) {
        f.field("subscribed", subscribed_);
        f.refs(getRewardOBJ);
    }

private:
    void onRewardOutcome(bool completed);
    bool subscribed_ = false;
};

}  // namespace ostrel
