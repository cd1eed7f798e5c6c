#include "core/lives/life_manager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/ads/ads_network.h"
#include "core/save/my_utils.h"
#include "core/save/time_stamp.h"
#include "core/wallet/flower_manager.h"
#include "core/widgets/panels.h"
#include "platform/ui/rect_transform.h"

namespace ostrel {

const std::string LifeManager::lastTimeLivesKey = "KeyLivesLeft";
const std::string LifeManager::lastTimeLostLife = "KeyLastTimeLostLife";
const std::string LifeManager::kResumeMessage = "MakeResumeFromNoLife";

void LifeManager::awake() {
    onMessage(AdsNetwork::msgOnSuccesReward, [this](const MessageArg&) { WatchRewardSuccess(); });
}

// The hearts show the stored count from the first frame; games read it
// again through GetTheLives when they start.
void LifeManager::start() { GetTheLives(); }

void LifeManager::update() { regenerate(); }

int LifeManager::GetTheLives() {
    // A stored count outside 0..5 (a damaged store) is put right.
    const int stored = MyUtils::getSaveInt(lastTimeLivesKey, theMaxLives);
    myLivesLeft = std::clamp(stored, 0, theMaxLives);
    if (myLivesLeft != stored) MyUtils::updateSaveInt(lastTimeLivesKey, myLivesLeft);
    redrawHearts();
    return myLivesLeft;
}

void LifeManager::LivesToChange(int theVal) {
    // Regeneration starts with the first life lost from full; a life lost
    // while it already runs does not move the anchor.
    if (theVal < 0 && myLivesLeft == theMaxLives) {
        MyUtils::UpdateSaveString(lastTimeLostLife, MyUtils::TimeStampNow());
        anchorRead_ = false;
    }
    int sum = myLivesLeft + theVal;
    myLivesLeft = std::min(sum, theMaxLives);
    if (sum <= 0) {
        myLivesLeft = 0;
        ClickShowDialog();
    }
    MyUtils::updateSaveInt(lastTimeLivesKey, myLivesLeft);
    redrawHearts();
    if (theVal > 0) resume();
}

// The anchor advances in exact steps of 120 s, so lives missed while the app
// was closed are credited one a frame in the frames that follow.
void LifeManager::regenerate() {
    if (myLivesLeft > theMaxLives - 1) return;
    // The stored anchor is read once and again only after this manager wrote
    // it, so a frame of play does not parse the store.
    if (!anchorRead_) {
        anchor_ = MyUtils::ReadTimeStamp(lastTimeLostLife);
        anchorRead_ = true;
    }
    if (!anchor_) {
        // A count below full with no anchor (an older store) would never
        // regenerate: its wait starts now.
        anchor_ = WallClock::now();
        MyUtils::UpdateSaveString(lastTimeLostLife, timestamp::toText(*anchor_));
    }
    auto next = *anchor_ + std::chrono::seconds(restoreInterval);
    auto now = WallClock::now();
    if (now > next) {
        LivesToChange(+1);
        MyUtils::UpdateSaveString(lastTimeLostLife, timestamp::toText(next));
        anchor_ = next;
        anchorRead_ = true;
        return;
    }
    std::string left = format(std::chrono::duration<double>(next - now).count());
    if (ui::Text* t = statusDialog.get()) t->text = left;
    if (ui::Text* t = lifeRestore.get()) t->text = left;
}

std::string LifeManager::format(double remaining) {
    long whole = long(remaining);  // an interval's parts drop the fraction
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02ld:%02ld", (whole / 60) % 60, whole % 60);
    return buf;
}

void LifeManager::redrawHearts() {
    for (auto& h : heartHeader)
        if (ui::Image* img = h.get()) img->color = clForHeart[1];
    for (int i = 0; i < myLivesLeft && i < theMaxLives; ++i)
        if (ui::Image* img = heartHeader[i].get()) img->color = clForHeart[0];
    bool full = myLivesLeft >= theMaxLives;
    if (GameObject* caption = nextLifeLabel.get()) caption->setActive(!full);
    if (ui::Text* status = statusDialog.get(); status && full) status->text = "";
    ui::Text* label = lifeRestore.get();
    if (!label) return;
    if (full) {
        label->text = "";
        return;
    }
    // Over the first empty heart, where the countdown shows.
    if (ui::Image* heart = myLivesLeft >= 0 ? heartHeader[size_t(myLivesLeft)].get() : nullptr) {
        ui::RectTransform* to = ui::rectOf(&label->gameObject());
        ui::RectTransform* from = ui::rectOf(&heart->gameObject());
        if (label->gameObject().parent() == heart->gameObject().parent())
            to->setPosition(from->anchoredPosition);
    }
}

void LifeManager::ClickShowDialog() { showPanelOnTop(myDialog.get()); }

void LifeManager::ClickSpendToRestore() {
    FlowerManager* wallet = fManager.get();
    if (wallet && wallet->SpendCash(costForRestoreFull)) restoreAll();
}

void LifeManager::ClickWatchAds() {
    if (!ads) ads = AdsNetwork::find();
    AdsNetwork* service = ads.get();
    if (!service) return;
    service->getRewardOBJ = &gameObject();
    service->PlayRewardVideo();
}

void LifeManager::WatchRewardSuccess() { restoreAll(); }

// The anchor stays: it is not read again until a life is lost from full.
void LifeManager::restoreAll() {
    myLivesLeft = theMaxLives;
    MyUtils::updateSaveInt(lastTimeLivesKey, myLivesLeft);
    redrawHearts();
    resume();
}

void LifeManager::resume() {
    if (GameObject* d = myDialog.get(); d && d->activeSelf()) d->setActive(false);
    sendMessage(theGameControl.get(), kResumeMessage, {}, Receiver::Optional);
}

void LifeManager::CLickCLose() {
    if (myLivesLeft == 0) {
        MyUtils::toHome();
        return;
    }
    if (GameObject* d = myDialog.get()) d->setActive(false);
}

}  // namespace ostrel
