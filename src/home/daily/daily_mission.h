// Today's three missions, on the persistent "DailyMissions" object: three
// distinct score games drawn on the first home visit of a new day, each
// completed by a two-star score, and the reward photo each completed
// mission hands out from a fixed sequence of photos.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "home/daily_hooks.h"
#include "platform/engine/engine.h"

namespace ostrel {

class DailyMission : public Behaviour<DailyMission, "DailyMission">, public DailyMissionService {
public:
    static constexpr int amountOfMission = 3;
    int totalReward = 642;
    // The score games a mission can be.
    std::vector<int> avaiGameIDs{0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 13, 15, 16, 17, 19, 21, 22, 28, 29, 33, 35, 37, 38};
    std::string todayString;
    std::array<int, amountOfMission> myMissionGameID{};
    std::array<std::string, amountOfMission> myRewards;
    std::array<bool, amountOfMission> myCompletion{};
    bool missionsAreReady = false;

    // Stored keys.
    static inline const std::string kLastCreation = "LastDayMissionsCreated";
    static inline const std::string kMissionGameIDs = "MissionGameID_";
    static inline const std::string kRewardsLink = "MissionReward";
    static inline const std::string kLastCompletion = "LastDayICompleted";
    static inline const std::string kLastReward = "TheLastRewardOrder";

    void CallInit() override;
    bool NewMissionsForToday() override;
    bool AMissionCompleted(int gID) override;
    bool ThisMissionIsCompleted(int order) const;
    int RemainMissionNumb() const;
    // The photo file name of mission rOrder, assigning the next photo of
    // the sequence the first time ("bgr" + N + ".jpg").
    std::string IDOfAReward(int rOrder);

    // Today's games as "a,b,c" (harness).
    std::string missionList() const;


    template <class F>
    void fields(F& f) {
        f.computed("missions", [this] { return missionList(); });
        f.computed("remain", [this] { return std::to_string(RemainMissionNumb()); });
        f.field("todayString", todayString);
        f.field("missionsAreReady", missionsAreReady);
    }};

}  // namespace ostrel
