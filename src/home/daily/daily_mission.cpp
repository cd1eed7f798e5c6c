#include "home/daily/daily_mission.h"

#include "core/save/my_utils.h"

namespace ostrel {
namespace {
bool validOrder(int order) { return order >= 0 && order < DailyMission::amountOfMission; }
}  // namespace

void DailyMission::CallInit() { todayString = MyUtils::CheckDate(); }

bool DailyMission::NewMissionsForToday() {
    if (todayString.empty()) CallInit();
    myMissionGameID = {};
    myRewards = {};
    myCompletion = {};
    if (MyUtils::GetSaveString(_KLastCreation, "20180000") == todayString) {
        for (int i = 0; i < amountOfMission; ++i) {
            const std::string n = std::to_string(i);
            myMissionGameID[i] = MyUtils::getSaveInt(_KMissionGameIDs + n, 0);
            myRewards[i] = MyUtils::GetSaveString(_KRewardsLink + n, "");
            myCompletion[i] = ThisMissionIsCompleted(i);
        }
        missionsAreReady = true;
        return false;
    }
    // The shuffle moves every entry, and the first three of a shuffled list
    // are distinct; the order stays for a later draw in this run.
    MyUtils::shuffleInt(avaiGameIDs);
    for (int i = 0; i < amountOfMission; ++i) {
        const std::string n = std::to_string(i);
        myMissionGameID[i] = avaiGameIDs[i];
        MyUtils::updateSaveInt(_KMissionGameIDs + n, myMissionGameID[i]);
        MyUtils::UpdateSaveString(_KRewardsLink + n, "");
        // A completion stored for this day belongs to the missions drawn
        // before (a clock moved back and forth): the new ones start open.
        MyUtils::UpdateSaveString(_KLastCompletion + n, "20160000");
        myCompletion[i] = false;
    }
    MyUtils::UpdateSaveString(_KLastCreation, todayString);
    missionsAreReady = true;
    return true;
}

bool DailyMission::ThisMissionIsCompleted(int order) const {
    if (!validOrder(order)) return false;
    return MyUtils::GetSaveString(_KLastCompletion + std::to_string(order), "20160000") == todayString;
}

bool DailyMission::AMissionCompleted(int gID) {
    if (!missionsAreReady) return false;
    for (int i = 0; i < amountOfMission; ++i) {
        if (myMissionGameID[i] != gID) continue;
        if (ThisMissionIsCompleted(i)) return true;
        myCompletion[i] = true;
        MyUtils::UpdateSaveString(_KLastCompletion + std::to_string(i), todayString);
        return true;
    }
    return false;
}

int DailyMission::RemainMissionNumb() const {
    int open = 0;
    for (int i = 0; i < amountOfMission; ++i)
        if (!ThisMissionIsCompleted(i)) ++open;
    return open;
}

std::string DailyMission::IDOfAReward(int rOrder) {
    if (!validOrder(rOrder)) return {};
    if (myRewards[rOrder].size() <= 1) {
        int next = MyUtils::getSaveInt(_KLastReward, -1) + 1;
        if (next < 0 || next >= totalReward) next = 0;
        MyUtils::updateSaveInt(_KLastReward, next);
        myRewards[rOrder] = "bgr" + std::to_string(next) + ".jpg";
        MyUtils::UpdateSaveString(_KRewardsLink + std::to_string(rOrder), myRewards[rOrder]);
    }
    return myRewards[rOrder];
}

std::string DailyMission::missionList() const {
    if (!missionsAreReady) return "";
    std::string s;
    for (int i = 0; i < amountOfMission; ++i) s += (i ? "," : "") + std::to_string(myMissionGameID[i]);
    return s;
}

}  // namespace ostrel
