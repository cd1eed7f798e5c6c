// The coin wallet of a scene. The balance lives in the store under
// "CashSave" (100 for a new player); every change is stored at once. Two
// offers earn coins: a free gift of 10 that comes back 80 seconds after it
// was collected, and 50 coins per watched rewarded video, again 5 seconds
// after the last one paid. Readiness is decided on the wall clock from the
// stored time stamps; the labels count on the engine clock.
#pragma once
#include <string>
#include <vector>

#include "core/ads/ads_network.h"
#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace ostrel {

class CountdownTxt;

class FlowerManager : public Behaviour<FlowerManager, "FlowerManager"> {
public:
    static const std::string cashKey;      // "CashSave"
    static const std::string lastFree;    // "LastTimeIGetFree"
    static const std::string lastReward;  // "LastTimeIWatchVideo"
    static constexpr int _freeBonus = 10;
    static constexpr int _secondsToGetFree = 80;
    static constexpr int _watchBonus = 50;
    static constexpr int _secondsToGetVideo = 5;
    static constexpr int kStartingCash = 100;

    int myCurrentCash = 0;
    std::vector<Ref<ui::Text>> displayCash;  // every label of the balance
    bool haveFreeCollect = false;
    bool advideoAvai = false;
    Ref<GameObject> signCollect;     // shown while the free gift is ready
    Ref<GameObject> dialogCollect;   // the coin dialog; optional
    Ref<GameObject> btnReward;       // the video button
    Ref<CountdownTxt> waitingFree, waitingReward;
    Ref<ui::Text> valOfFree, valOfRew;
    Ref<AdsNetwork> ads;             // found on first use

    void awake() override;
    void start() override;
    void update() override;

    bool SpendCash(int exp);
    void GainSomeCash(int amount);
    void CheckCollect();
    void ClickCollectFree();
    void ClickRewardWatch();
    void WatchRewardSuccess();

    // Offer states, also called back by the countdown labels.
    void ShowFreeGift(bool ready, float wait);
    void ShowVideoOffer(bool ready, float wait);

    template <class F>
    void fields(F& f) {
        f.field("myCurrentCash", myCurrentCash);
        f.field("haveFreeCollect", haveFreeCollect);
        f.field("advideoAvai", advideoAvai);
        f.refs(ads, displayCash, signCollect, dialogCollect, btnReward, waitingFree, waitingReward,
               valOfFree, valOfRew);
    }

private:
    void showCash();
    void storeCash();
};

}  // namespace ostrel
