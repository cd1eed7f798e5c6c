// The component that keeps the overlay canvas in step with the services:
// it rebuilds the dialog, advert or leaderboard panel when what should be on
// screen changes.
#pragma once
#include <cstdint>

#include "platform/engine/object.h"

namespace ostrel::overlays {

class OverlayHost : public Behaviour<OverlayHost, "OverlayHost"> {
public:
    void awake() override;
    void update() override;

private:
    void syncDialog();
    void syncAdvert();
    void syncLeaderboards();
    void syncToast();
    void buildDialog();
    void buildAdvert();
    void buildLeaderboards();

    Ref<GameObject> dialog_, advert_, boards_, toast_, pulse_;
    uint64_t shownDialog_ = 0;
    bool advertUp_ = false;
    int boardsView_ = 0;
    std::string toastText_;
    double toastUntil_ = 0;
    int vibrationsSeen_ = 0;
    double pulseUntil_ = 0;
};

}  // namespace ostrel::overlays
