// The lives of the level games: at most 5, stored under "KeyLivesLeft" and
// shared by every game. While fewer than 5 remain, one comes back every 120
// wall-clock seconds counted from the anchor "KeyLastTimeLostLife", also
// while the app is closed. All can be restored for 30 coins or a rewarded
// video. Whenever lives are given back the game gets "MakeResumeFromNoLife".
#pragma once
#include <array>
#include <optional>
#include <string>

#include "core/ads/ads_network.h"
#include "platform/engine/clock.h"
#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel {

class FlowerManager;

class LifeManager : public Behaviour<LifeManager, "LifeManager"> {
public:
    static constexpr int theMaxLives = 5;
    static constexpr int restoreInterval = 120;     // seconds per life
    static constexpr int costForRestoreFull = 30;  // coins
    static const std::string lastTimeLivesKey;     // "KeyLivesLeft"
    static const std::string lastTimeLostLife;     // "KeyLastTimeLostLife"
    static const std::string kResumeMessage;        // "MakeResumeFromNoLife"

    int myLivesLeft = theMaxLives;
    std::array<Ref<ui::Image>, theMaxLives> heartHeader;  // left to right
    std::array<Color, 2> clForHeart{Color{1, 0.3f, 0.4f, 1}, Color{0.85f, 0.85f, 0.9f, 1}};  // full, empty
    Ref<ui::Text> lifeRestore;   // time to the next life, over the first empty heart
    Ref<GameObject> myDialog;
    Ref<ui::Text> statusDialog;  // time to the next life inside the dialog
    Ref<GameObject> nextLifeLabel;  // optional: its caption, shown only while a life is due
    Ref<GameObject> theGameControl;
    Ref<FlowerManager> fManager;
    Ref<AdsNetwork> ads;         // found on first use

    void awake() override;
    void start() override;
    void update() override;

    int GetTheLives();
    void LivesToChange(int theVal);
    void ClickShowDialog();
    void ClickSpendToRestore();
    void ClickWatchAds();
    void CLickCLose();
    void WatchRewardSuccess();

    // "{0:D2}:{1:D2}" of the minutes and seconds parts of a wait.
    static std::string format(double remaining);

    template <class F>
    void fields(F& f) {
        f.field("myLivesLeft", myLivesLeft);
        f.refs(ads, heartHeader, lifeRestore, myDialog, statusDialog, nextLifeLabel, theGameControl,
               fManager);
    }

private:
    std::optional<WallClock::TimePoint> anchor_;  // the stored anchor, once read
    bool anchorRead_ = false;
    void regenerate();
    void redrawHearts();
    void restoreAll();
    void resume();
};

}  // namespace ostrel
