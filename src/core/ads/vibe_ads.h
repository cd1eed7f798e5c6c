// The interstitial cadence of the "Vibe" scene: every stepToShow-th call of
// CheckToShowAd in one visit of the scene asks for an interstitial.
#pragma once
#include "platform/engine/object.h"

namespace ostrel {

class AdsNetwork;

class VibeAds : public Behaviour<VibeAds, "VibeAds"> {
public:
    Ref<AdsNetwork> ads;  // found when the scene starts
    int aCount = 0;
    int stepToShow = 3;    // 0 or less: never by cadence
    void start() override;

    void CheckToShowAd();
    void CallAdImmediately();


    template <class F>
    void fields(F& f) {
        f.refs(ads);
        f.field("aCount", aCount);
        f.field("stepToShow", stepToShow);
    }};

}  // namespace ostrel
