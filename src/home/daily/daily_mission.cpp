/*
 * Draws the day's missions, records which are completed and gives each a reward photo, with the
 * state of a mission saved under keys that end in its order. A mission counts as completed while
 * its saved day equals todayString, so a change of that day opens it again without a reset.
 * NewMissionsForToday has to run before the rest is useful: it sets the day if CallInit has not,
 * then loads or draws the missions and marks them ready.
 */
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
    // With no day saved, the fallback matches no real day, so a first run draws missions.
    if (MyUtils::GetSaveString(kLastCreation, "20180000") == todayString) {
        for (int i = 0; i < amountOfMission; ++i) {
            const std::string n = std::to_string(i);
            myMissionGameID[i] = MyUtils::getSaveInt(kMissionGameIDs + n, 0);
            myRewards[i] = MyUtils::GetSaveString(kRewardsLink + n, "");
            myCompletion[i] = ThisMissionIsCompleted(i);
        }
        missionsAreReady = true;
        // False means today's missions were loaded again; true, below, means new ones were drawn.
        return false;
    }
    // The shuffle moves every entry, and the first three of a shuffled list
    // are distinct; the order stays for a later draw in this run.
    MyUtils::shuffleInt(avaiGameIDs);
    for (int i = 0; i < amountOfMission; ++i) {
        const std::string n = std::to_string(i);
        myMissionGameID[i] = avaiGameIDs[i];
        MyUtils::updateSaveInt(kMissionGameIDs + n, myMissionGameID[i]);
        // An empty name makes IDOfAReward choose a photo when the reward is first asked for.
        MyUtils::UpdateSaveString(kRewardsLink + n, "");
        // A completion stored for this day belongs to the missions drawn
        // before (a clock moved back and forth): the new ones start open.
        MyUtils::UpdateSaveString(kLastCompletion + n, "20160000");
        myCompletion[i] = false;
    }
    // Written after the missions themselves, so the day is not marked as drawn before they are
    // saved.
    MyUtils::UpdateSaveString(kLastCreation, todayString);
    missionsAreReady = true;
    return true;
}

bool DailyMission::ThisMissionIsCompleted(int order) const {
    if (!validOrder(order)) return false;
    return MyUtils::GetSaveString(kLastCompletion + std::to_string(order), "20160000") == todayString;
}

// The result tells whether the game is one of today's missions, not whether this call completed
// it: a repeated call also gives true and saves nothing.
bool DailyMission::AMissionCompleted(int gID) {
    if (!missionsAreReady) return false;
    for (int i = 0; i < amountOfMission; ++i) {
        if (myMissionGameID[i] != gID) continue;
        if (ThisMissionIsCompleted(i)) return true;
        myCompletion[i] = true;
        MyUtils::UpdateSaveString(kLastCompletion + std::to_string(i), todayString);
        return true;
    }
    return false;
}

// Counts from the saved days rather than from myCompletion.
int DailyMission::RemainMissionNumb() const {
    int open = 0;
    for (int i = 0; i < amountOfMission; ++i)
        if (!ThisMissionIsCompleted(i)) ++open;
    return open;
}

std::string DailyMission::IDOfAReward(int rOrder) {
    if (!validOrder(rOrder)) return {};
    if (myRewards[rOrder].size() <= 1) {
        // Photos are handed out in turn across missions and days. With nothing saved, -1 + 1 gives
        // bgr0.jpg; when next reaches totalReward it goes back to 0.
        int next = MyUtils::getSaveInt(kLastReward, -1) + 1;
        if (next < 0 || next >= totalReward) next = 0;
        MyUtils::updateSaveInt(kLastReward, next);
        myRewards[rOrder] = "bgr" + std::to_string(next) + ".jpg";
        MyUtils::UpdateSaveString(kRewardsLink + std::to_string(rOrder), myRewards[rOrder]);
    }
    return myRewards[rOrder];
}

std::string DailyMission::missionList() const {
    if (!missionsAreReady) return "";
    std::string s;
    // The comma goes before each number but the first, so games 4, 17 and 9 give "4,17,9".
    for (int i = 0; i < amountOfMission; ++i) s += (i ? "," : "") + std::to_string(myMissionGameID[i]);
    return s;
}

}  // namespace ostrel
