// Memories in a clean world per test, its photos from a real
// ostrel-server: the questions match the stage's description, a failed
// stage comes back without a download, the look waits for an advert, and
// nothing starts past the last stage.
#include <gtest/gtest.h>

#include "app_world.h"

#include <chrono>
#include <functional>
#include <set>

#include "core/ads/ads_network.h"
#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "core/widgets/timer_control.h"
#include "games/puzzle/memories/mm_control.h"
#include "games/puzzle/memories/mm_scene.h"
#include "platform/ads/ads.h"
#include "platform/engine/engine.h"
#include "platform/net/http.h"
#include "platform/services/services.h"
#include "platform/utility/dialogs.h"
#include "../server_level_game.h"

namespace ostrel::test {
namespace {
using puzzle::LevelState;

// The right answers are compared as text through allCorrect, so the test does not depend on which
// of the four positions holds each one.
TEST(MMLib, EveryStageAsksFiveQuestionsWhoseRightAnswersAreInItsDescription) {
    ASSERT_TRUE(resetAppWorld());
    // loadContent comes first because the roster is copied from tempSave::members, which also
    // feeds the wrong options.
    tempSave::loadContent();
    std::vector<std::string> roster(tempSave::members.begin(), tempSave::members.end());
    auto stages = mm::parseStages({"# a note", "Faye Dario Coen"}, roster);
    ASSERT_EQ(stages.size(), 1u);
    auto lib = mm::buildLib(stages, {"memories/stage00.jpg"}, roster);
    ASSERT_EQ(lib.allQuestions.size(), 5u);
    auto right = [&](int q) { return lib.answer(q, lib.allCorrect[size_t(q)]); };
    EXPECT_EQ(right(0), "3");
    EXPECT_EQ(right(1), "Faye");
    EXPECT_EQ(right(2), "Coen");
    // This question asks for someone absent from the stage, so the check rules out the three names
    // instead of expecting a particular one.
    EXPECT_TRUE(right(3) != "Faye" && right(3) != "Dario" && right(3) != "Coen");
    EXPECT_EQ(lib.allQuestions[4], "What colour did Dario wear?");
    for (int q = 0; q < 5; ++q) {
        // The set drops duplicates, so a size of four means no option is offered twice.
        std::set<std::string> distinct;
        for (int k = 0; k < 4; ++k) distinct.insert(lib.answer(q, k));
        EXPECT_EQ(distinct.size(), 4u) << lib.allQuestions[size_t(q)];
    }
    EXPECT_EQ(mm::loadLib().stages(), 15);
    clearAppWorld();
}

class MMControlTest : public ServerLevelGame {
protected:
    // The base set-up resets the world, so the scene is registered only after it.
    void SetUp() override {
        ServerLevelGame::SetUp();
        Scenes::add({"GM27", [] { buildMemoriesScene(); }});
    }
    void TearDown() override {
        // A test may end with an advert still up: the tick takes its clock past the minimum time,
        // and then the tap can close it.
        ads::tick(2 * ads::kInterstitialMinSeconds);
        ads::tapInterstitial();
        ads::setAvailability(ads::Availability::None);
        ServerLevelGame::TearDown();
    }
    // Saves the progress before the load, which reads it, and looks c up again because each load
    // builds a new controller. A second call in one test therefore counts as a new visit.
    void open(int progress = 0) {
        MyUtils::updateSaveInt(MyUtils::prKeyMemory, progress);
        tempSave::playingGame = 27;
        Scenes::loadNow("GM27");
        frames(1);
        c = World::get().findIncludingInactive("MMControl")->get<MMControl>();
    }
    void lookAndWaitForTheQuestion() {
        ASSERT_TRUE(until([&] { return c->looking; })) << puzzle::nameOf(c->flow.state) << " "
                                                       << (utility::Dialogs::current() ? utility::Dialogs::current()->message : "");
        // Frames run at 120 a second; the ten extra cover waits that end a frame late.
        frames(int((MMControl::kLookSeconds + MMControl::kQuestionDelay) * 120) + 10);
        ASSERT_TRUE(c->canAnswer);
    }
    // A wrong pick is the next option round, so 3 wraps to 0 and the index stays within 0 to 3.
    // The pauses stepped afterwards bring up the next question or the end of the stage.
    void answer(bool right) {
        int k = c->lib.allCorrect[size_t(c->currentRow())];
        c->UserAnswer(right ? k : (k + 1) % 4);
        frames(int(3 * MMControl::kAnswerPause * 120) + 6);
    }
    MMControl* c = nullptr;
};

TEST_F(MMControlTest, AWrongAnswerAfterTwoRightFailsAndTheRetryNeedsNoDownload) {
    open();
    EXPECT_TRUE(c->flow.pregame->activeSelf());
    c->PlayAStage();
    lookAndWaitForTheQuestion();
    answer(true);
    answer(true);
    EXPECT_EQ(c->qCount, 2);
    answer(false);
    EXPECT_TRUE(c->fail->activeSelf());
    EXPECT_EQ(MyUtils::getSaveInt(MyUtils::prKeyMemory, 0), 0);
    // Going offline before the retry means a download attempt would end in the error dialog, which
    // is checked for below.
    net::setOffline(true);
    c->PlayAStage();
    frames(2);
    EXPECT_TRUE(c->looking);  // from the visit's slot
    EXPECT_FALSE(utility::Dialogs::current());
    // A new visit downloads again: offline, the error dialog.
    open();
    c->PlayAStage();
    ASSERT_TRUE(until([&] { return utility::Dialogs::current() != nullptr; }));
    EXPECT_EQ(utility::Dialogs::current()->title, "Connection Error");
}

TEST_F(MMControlTest, TheNextStagesLookWaitsForTheAdvertToClose) {
    AdsNetwork::createServiceObject();
    ads::setAvailability(ads::Availability::Ready);
    open(3);
    c->PlayAStage();
    lookAndWaitForTheQuestion();
    answer(true);
    answer(true);
    // This answer skips the helper, whose extra frames would run on past the moment the advert
    // opens.
    int k = c->lib.allCorrect[size_t(c->currentRow())];
    c->UserAnswer(k);
    ASSERT_TRUE(until([&] { return ads::showing(); }));
    EXPECT_EQ(MyUtils::getSaveInt(MyUtils::prKeyMemory, 0), 4);
    // At most two seconds of frames, fewer if the advert closes by itself.
    for (int i = 0; i < 240; ++i) {
        net::waitForProgress(1.0 / 120);
        ads::tick(1.f / 120);  // the advert's own clock runs on unscaled time
        frames(1);
        if (!ads::showing()) break;
        EXPECT_FALSE(c->looking);
        EXPECT_FALSE(c->theTimer->counting);
    }
    ads::tapInterstitial();
    ASSERT_TRUE(until([&] { return c->looking; }));
    EXPECT_EQ(c->stCounter->text, "stage: 5");
    // A nearly full clock shows that the look began after the advert closed, not behind it.
    EXPECT_NEAR(c->theTimer->remaining(), MMControl::kLookSeconds, 0.1);
}

TEST_F(MMControlTest, AfterTheLastStageTheEndShowsAndNoStageBeyondItStarts) {
    // Progress counts from 0, so 14 is the last of the 15 stages.
    open(14);
    c->PlayAStage();
    lookAndWaitForTheQuestion();
    for (int i = 0; i < 3; ++i) answer(true);
    EXPECT_EQ(MyUtils::getSaveInt(MyUtils::prKeyMemory, 0), 15);
    EXPECT_TRUE(c->flow.noMoreLevel->activeSelf());
    open();
    MyUtils::updateSaveInt(MyUtils::prKeyMemory, 15);
    open(15);
    EXPECT_TRUE(c->flow.noMoreLevel->activeSelf());
    EXPECT_TRUE(c->flow.pregame->activeSelf());
    // Play is still pressed from the pregame panel here, and the frames give a delayed start time
    // to show.
    c->PlayAStage();
    frames(2);
    EXPECT_FALSE(c->playUI->activeSelf());
    EXPECT_EQ(c->flow.state, LevelState::NoMoreLevel);
}

}  // namespace
}  // namespace ostrel::test
