// The mission service on its own: the daily draw, completion, and the
// reward photo sequence, over days moved by the wall clock.
#include <gtest/gtest.h>

#include <set>

#include "core/save/my_utils.h"
#include "home/daily/daily_mission.h"
#include "platform/engine/engine.h"
#include "platform/prefs/store.h"

namespace ostrel {
namespace {

class DailyMissionTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::get().reset();
        prefs::setCurrent(prefs::inMemory());
        WallClock::freezeAt(std::chrono::system_clock::now());
        Random::seed(7);
    }
    void TearDown() override {
        World::get().reset();
        WallClock::unfreeze();
    }
    // A fresh run of the app: a new service, today taken at its creation.
    DailyMission* startRun() {
        if (GameObject* old = World::get().find("DailyMissions")) {
            old->setName("Old");
            destroy(old);
        }
        auto* dm = GameObject::create("DailyMissions")->add<DailyMission>();
        dm->CallInit();
        return dm;
    }
    static std::string pref(const std::string& k) { return prefs::current().getString(k, "<none>"); }
};

TEST_F(DailyMissionTest, EachDayDrawsThreeDistinctGamesOfTheList) {
    const std::set<int> allowed{0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 13, 15, 16, 17, 19, 21, 22, 28, 29, 33, 35, 37, 38};
    for (int day = 0; day < 40; ++day) {
        DailyMission* dm = startRun();
        ASSERT_TRUE(dm->NewMissionsForToday()) << "day " << day;
        std::set<int> games(dm->myMissionGameID.begin(), dm->myMissionGameID.end());
        EXPECT_EQ(games.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(allowed.count(dm->myMissionGameID[i])) << dm->myMissionGameID[i];
            EXPECT_EQ(MyUtils::getSaveInt("MissionGameID_" + std::to_string(i), -1), dm->myMissionGameID[i]);
            EXPECT_EQ(pref("MissionReward" + std::to_string(i)), "");
        }
        EXPECT_EQ(pref("LastDayMissionsCreated"), dm->todayString);
        EXPECT_EQ(dm->RemainMissionNumb(), 3);
        WallClock::advance(86400);
    }
}

TEST_F(DailyMissionTest, TheSameDayRestoresTheMissionsAndTheirState) {
    DailyMission* dm = startRun();
    ASSERT_TRUE(dm->NewMissionsForToday());
    const auto games = dm->myMissionGameID;
    ASSERT_TRUE(dm->AMissionCompleted(games[1]));
    const std::string photo = dm->IDOfAReward(1);
    EXPECT_FALSE(dm->NewMissionsForToday());  // a later home visit of the run

    DailyMission* again = startRun();  // the app started again the same day
    EXPECT_FALSE(again->NewMissionsForToday());
    EXPECT_EQ(again->myMissionGameID, games);
    EXPECT_EQ(again->myCompletion, (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(again->myRewards[1], photo);
    EXPECT_EQ(again->IDOfAReward(1), photo);
    EXPECT_EQ(again->RemainMissionNumb(), 2);
}

TEST_F(DailyMissionTest, AMissionCompletesOncePerDay) {
    DailyMission* dm = startRun();
    EXPECT_FALSE(dm->AMissionCompleted(dm->myMissionGameID[0])) << "not ready before the draw";
    dm->NewMissionsForToday();
    const int game = dm->myMissionGameID[2];
    EXPECT_TRUE(dm->AMissionCompleted(game));
    EXPECT_TRUE(dm->ThisMissionIsCompleted(2));
    EXPECT_EQ(pref("LastDayICompleted2"), dm->todayString);
    EXPECT_EQ(dm->RemainMissionNumb(), 2);
    // Again the same day: still true (the end-of-game badge), nothing more.
    EXPECT_TRUE(dm->AMissionCompleted(game));
    EXPECT_EQ(dm->RemainMissionNumb(), 2);
    // Games that are no mission: a listed game not drawn today, level games
    // and retired numbers (never in the list).
    int notToday = 0;
    for (int g : dm->avaiGameIDs)
        if (g != dm->myMissionGameID[0] && g != dm->myMissionGameID[1] && g != game) notToday = g;
    for (int g : {notToday, 18, 24, 3, 23}) EXPECT_FALSE(dm->AMissionCompleted(g)) << g;
    EXPECT_EQ(dm->RemainMissionNumb(), 2);

    // The next day the completion is yesterday's.
    WallClock::advance(86400);
    DailyMission* tomorrow = startRun();
    EXPECT_TRUE(tomorrow->NewMissionsForToday());
    EXPECT_EQ(tomorrow->RemainMissionNumb(), 3);

    // A completion stored for a day whose missions are drawn anew (the clock
    // moved back and forth) does not carry over to the new missions.
    MyUtils::UpdateSaveString("LastDayICompleted0", tomorrow->todayString);
    MyUtils::UpdateSaveString("LastDayMissionsCreated", "20000101");
    DailyMission* redrawn = startRun();
    EXPECT_TRUE(redrawn->NewMissionsForToday());
    EXPECT_FALSE(redrawn->ThisMissionIsCompleted(0));
    EXPECT_EQ(redrawn->RemainMissionNumb(), 3);
}

TEST_F(DailyMissionTest, RunPassingMidnightKeepsItsDay) {
    DailyMission* dm = startRun();
    dm->NewMissionsForToday();
    const auto games = dm->myMissionGameID;
    WallClock::advance(86400);
    EXPECT_FALSE(dm->NewMissionsForToday());
    EXPECT_EQ(dm->myMissionGameID, games);
}

TEST_F(DailyMissionTest, PhotosAreHandedOutInSequenceOncePerMission) {
    DailyMission* dm = startRun();
    dm->NewMissionsForToday();
    for (int i = 0; i < 3; ++i) dm->AMissionCompleted(dm->myMissionGameID[i]);
    EXPECT_EQ(dm->IDOfAReward(1), "bgr0.jpg");  // a fresh install starts at photo 0
    EXPECT_EQ(dm->IDOfAReward(1), "bgr0.jpg");  // opened again: the same photo
    EXPECT_EQ(MyUtils::getSaveInt("TheLastRewardOrder", -9), 0);
    EXPECT_EQ(dm->IDOfAReward(0), "bgr1.jpg");
    EXPECT_EQ(pref("MissionReward0"), "bgr1.jpg");
    EXPECT_EQ(pref("MissionReward1"), "bgr0.jpg");

    // Across days the sequence goes on, and wraps after the last photo.
    MyUtils::updateSaveInt("TheLastRewardOrder", 640);
    WallClock::advance(86400);
    dm = startRun();
    dm->NewMissionsForToday();
    EXPECT_EQ(dm->IDOfAReward(2), "bgr641.jpg");
    EXPECT_EQ(dm->IDOfAReward(0), "bgr0.jpg");
    EXPECT_EQ(dm->IDOfAReward(1), "bgr1.jpg");
    EXPECT_EQ(dm->IDOfAReward(5), "") << "no such mission";
    EXPECT_EQ(MyUtils::getSaveInt("TheLastRewardOrder", -9), 1);
}

}  // namespace
}  // namespace ostrel
