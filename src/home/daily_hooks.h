// What the home screen needs of the daily missions: the service on the
// persistent "DailyMissions" object and the dialog of the home scene. Their
// components implement these; while none exists the home screen goes on
// without missions.
#pragma once
#include "core/endgame/service_hooks.h"

namespace ostrel {

struct DailyMissionService : MissionTracker {
    // Once, when the service object is created.
    virtual void CallInit() = 0;
    // Loads or draws today's missions; true when new ones were drawn.
    virtual bool NewMissionsForToday() = 0;
};

struct DailyMissionDialog {
    virtual ~DailyMissionDialog() = default;
    virtual void CallShowDialog() = 0;
    // Refreshes the count of open missions on the main screen.
    virtual void CheckIndicators() = 0;
    // The back key: closes the dialog if it is open; true when it was.
    virtual bool CloseIfShown() = 0;
};

}  // namespace ostrel
