/*
 * Keeps a coin balance and two timed offers in step with the store and the labels. CheckCollect,
 * run by start, loads the balance and works out from the stored time stamps whether each offer is
 * ready. Collecting the gift or earning a video reward then adds coins, stores them, stamps the
 * time and sets that offer waiting again. CheckCollect has to run before coins are gained or
 * spent: until then the balance is the field's initial 0, and a change would be stored over the
 * real one.
 */
#include "core/wallet/flower_manager.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "core/ads/ads_network.h"
#include "core/save/my_utils.h"
#include "core/wallet/countdown_txt.h"
#include "core/widgets/panels.h"
#include "platform/ui/canvas.h"
#include "platform/utility/dialogs.h"

namespace ostrel {

const std::string FlowerManager::cashKey = "CashSave";
const std::string FlowerManager::lastFree = "LastTimeIGetFree";
const std::string FlowerManager::lastReward = "LastTimeIWatchVideo";

namespace {
// The balance after a change, held within 0 and the int range: a balance
// near the limit stays at the limit instead of wrapping round.
int withCoins(int balance, long long change) {
    // The sum is formed in the wider type, so it cannot overflow before the clamp: 2147483647 + 50
    // comes back as 2147483647, and 20 - 30 as 0.
    long long v = static_cast<long long>(balance) + change;
    return static_cast<int>(std::clamp<long long>(v, 0, std::numeric_limits<int>::max()));
}

// Wall-clock seconds (with fractions) since a stored time stamp; null when
// there is none.
std::optional<double> secondsSince(const std::string& key) {
    auto t = MyUtils::ReadTimeStamp(key);
    if (!t) return std::nullopt;
    return std::chrono::duration<double>(WallClock::now() - *t).count();
}
}  // namespace

void FlowerManager::awake() {
    // A video is paid for when this message arrives, not in ClickRewardWatch, which just hands
    // this object to the ad service and starts the video.
    onMessage(AdsNetwork::msgOnSuccesReward, [this](const MessageArg&) { WatchRewardSuccess(); });
}

void FlowerManager::start() {
    if (ui::Text* t = valOfFree.get()) t->text = std::to_string(_freeBonus);
    if (ui::Text* t = valOfRew.get()) t->text = std::to_string(_watchBonus);
    CheckCollect();
}

// The labels sit in the coin dialog, which is mostly closed: they count on
// from here meanwhile, so the marker comes back when the gift is ready.
void FlowerManager::update() {
    for (CountdownTxt* label : {waitingFree.get(), waitingReward.get()})
        if (label && !label->isActiveAndEnabled()) label->tick();
}

void FlowerManager::CheckCollect() {
    myCurrentCash = MyUtils::getSaveInt(cashKey, kStartingCash);
    showCash();

    haveFreeCollect = false;
    if (GameObject* s = signCollect.get()) s->setActive(false);
    auto sinceFree = secondsSince(lastFree);
    // The bound is inclusive: at exactly 80 seconds the gift still waits, with 0 left. A stamp 30
    // seconds old gives a wait of 50, and no stamp at all makes the gift ready.
    if (sinceFree && *sinceFree <= _secondsToGetFree)
        ShowFreeGift(false, float(_secondsToGetFree - *sinceFree));
    else
        ShowFreeGift(true, 0);

    advideoAvai = false;
    auto sinceVideo = secondsSince(lastReward);
    if (sinceVideo && *sinceVideo < _secondsToGetVideo)
        ShowVideoOffer(false, float(_secondsToGetVideo - *sinceVideo));
    else
        ShowVideoOffer(true, 0);
}

void FlowerManager::ShowFreeGift(bool ready, float wait) {
    haveFreeCollect = ready;
    if (GameObject* s = signCollect.get()) s->setActive(ready);
    CountdownTxt* label = waitingFree.get();
    // The flag and the marker are set by now, so the gift can be collected even without a label.
    if (!label) return;
    if (ready) {
        label->ChangeText("COLLECT");
        label->CallStopCount();
    } else {
        label->CallCounting(wait);
    }
}

void FlowerManager::ShowVideoOffer(bool ready, float wait) {
    advideoAvai = ready;
    CountdownTxt* label = waitingReward.get();
    if (ready) {
        if (GameObject* b = btnReward.get()) {
            auto* g = b->get<ui::CanvasGroup>();
            (g ? g : b->add<ui::CanvasGroup>())->alpha = 1;
        }
        if (label) {
            label->ChangeText("watch video for reward");
            label->CallStopCount();
        }
    } else if (label) {
        label->CallCounting(wait);
    }
}

void FlowerManager::ClickCollectFree() {
    // ShowFreeGift(false) below clears this flag, so a second tap pays nothing.
    if (!haveFreeCollect) return;
    myCurrentCash = withCoins(myCurrentCash, _freeBonus);
    showCash();
    storeCash();
    MyUtils::UpdateSaveString(lastFree, MyUtils::TimeStampNow());
    ShowFreeGift(false, _secondsToGetFree);
}

void FlowerManager::ClickRewardWatch() {
    if (!advideoAvai) return;
    // The service found is kept for later clicks; with none in the scene the click does nothing.
    if (!ads) ads = AdsNetwork::find();
    AdsNetwork* service = ads.get();
    if (!service) return;
    service->getRewardOBJ = &gameObject();
    service->PlayRewardVideo();
}

void FlowerManager::WatchRewardSuccess() {
    myCurrentCash = withCoins(myCurrentCash, _watchBonus);
    showCash();
    storeCash();
    MyUtils::UpdateSaveString(lastReward, MyUtils::TimeStampNow());
    ShowVideoOffer(false, _secondsToGetVideo);
}

// True means the price was taken. On false the balance is unchanged and the coin dialog opens if
// there is one. A price equal to the balance is accepted and leaves 0.
bool FlowerManager::SpendCash(int exp) {
    if (myCurrentCash < exp) {
        utility::Dialogs::alert("Oops!", "You don't have enough coins");
        if (GameObject* d = dialogCollect.get()) showPanelOnTop(d);
        return false;
    }
    myCurrentCash = withCoins(myCurrentCash, -static_cast<long long>(exp));
    showCash();
    storeCash();
    return true;
}

// A negative amount takes coins without the check in SpendCash and stops at 0.
void FlowerManager::GainSomeCash(int amount) {
    myCurrentCash = withCoins(myCurrentCash, amount);
    storeCash();
    showCash();
}

void FlowerManager::showCash() {
    for (auto& label : displayCash)
        if (ui::Text* t = label.get()) t->text = std::to_string(myCurrentCash);
}

void FlowerManager::storeCash() { MyUtils::updateSaveInt(cashKey, myCurrentCash); }

}  // namespace ostrel
