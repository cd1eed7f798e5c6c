// Eyes, Noses, Lips in a clean world per test, its photos from a real
// ostrel-server: the cache, the answers, the helps, lives and the
// connection errors.
#include <gtest/gtest.h>

#include "app_world.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "core/lives/life_manager.h"
#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "core/wallet/flower_manager.h"
#include "games/puzzle/eyes_noses_lips/enl_main.h"
#include "games/puzzle/eyes_noses_lips/enl_play.h"
#include "games/puzzle/eyes_noses_lips/enl_scene.h"
#include "platform/engine/engine.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"
#include "platform/services/services.h"
#include "platform/ui/rect_transform.h"
#include "platform/utility/dialogs.h"
#include "server_process.h"

namespace ostrel::test {
namespace {
namespace fs = std::filesystem;
using puzzle::LevelState;
using utility::Dialogs;

// Plays the photo-guessing level from scene load to the next level against a local server process,
// with a save folder, photo cache and service address of its own for each test. A test calls
// open() to load the scene and pick up its two components, then until() to run frames and network
// until the level plays or the error dialog shows, and then calls the answer and help methods
// directly. Coins, lives and remaining names are read back from the save store and the components.
// SetUp has to point the data folder and the services at the test's own before open() runs.
class ENLPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(resetAppWorld());
        tempSave::loadContent();  // the roster the answers name
        static int n = 0;
        // The process id keeps parallel runs apart and the counter keeps the tests of one run
        // apart: the first test in process 812 gets "enl-812-1".
        dataDir = std::string(OSTREL_BINARY_DIR) + "/test-data/enl-" + std::to_string(::getpid()) + "-" +
                  std::to_string(++n);
        // A process id can come round again and find the folder of an aborted run, whose save and
        // cached photos would spoil a test that expects a fresh install.
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        MyUtils::setDataFolder(dataDir);
        server = std::make_unique<testing::ServerProcess>();
        ASSERT_TRUE(server->running());
        services::configure(server->base());
        net::setOffline(false);
        Scenes::add({"Home", [] {}});
        Scenes::add({"GM24", [] { buildEyesNosesLipsScene(); }});
    }
    void TearDown() override {
        // Pending requests are dropped first, then the world, then the server they would have
        // reached; the folder goes last, when its users are gone.
        net::cancelAll();
        net::setOffline(false);
        Dialogs::closeAll();
        clearAppWorld();
        server.reset();
        fs::remove_all(dataDir);
    }
    // A test may call this again to reopen the scene, so both pointers are fetched anew each time.
    // The lookup includes inactive objects because the play panel can be hidden at this point.
    void open() {
        tempSave::playingGame = 24;
        Scenes::loadNow("GM24");
        frames(1);
        main = World::get().findIncludingInactive("ENL_Main")->get<ENL_Main>();
        game = World::get().findIncludingInactive("ENL_Play")->get<ENL_Play>();
    }
    // Frames until `done`, waiting for the network between them; false
    // after `limit` seconds of real time (a busy machine, not a game clock).
    bool until(const std::function<bool()>& done, double limit = 30) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
        // The condition is tested before the clock, so one that already holds returns without
        // running a frame, and one met by the last frame still counts even if the limit has just
        // passed.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            net::waitForProgress(1.0 / 120);
            frames(1);
        }
        return true;
    }
    bool playing() { return main && main->flow.state == LevelState::Playing; }
    bool errorShown() { return Dialogs::current() && Dialogs::current()->title == "Connection Error"; }
    // The options stand in roster order, so this index serves both for `opts` and for UserAnswer.
    // It is -1 when the answer is not in the roster, which must not be used as an index.
    int answerIndex() {
        for (int k = 0; k < int(tempSave::members.size()); ++k)
            if (tempSave::members[size_t(k)] == game->theCorrect) return k;
        return -1;
    }
    // Finds a name still on offer that is not the answer, passing over the first `skip` of them:
    // with the answer at 0 and name 1 gone, skip 0 gives 2 and skip 1 gives 3. The count drops
    // only for names that pass both earlier conditions. The result is -1 once only the answer is
    // left.
    int wrongIndex(int skip = 0) {
        for (int k = 0; k < 7; ++k)
            if (k != answerIndex() && game->opts[size_t(k)]->activeSelf() && skip-- == 0) return k;
        return -1;
    }
    Vec2 windowSize() { return ui::rectOf(game->theWindow.get())->size(); }
    int coins() { return MyUtils::getSaveInt("CashSave", 100); }
    // The error code makes a missing cache folder read as an empty list instead of throwing. The
    // order is whatever the directory gives, so comparing with a list is only sound for a single
    // file.
    std::vector<std::string> cacheFiles() {
        std::vector<std::string> out;
        std::error_code ec;
        for (auto& e : fs::directory_iterator(MyUtils::NameOfCacheFolder(), ec)) out.push_back(e.path().filename());
        return out;
    }

    std::string dataDir;
    std::unique_ptr<testing::ServerProcess> server;
    ENL_Main* main = nullptr;
    ENL_Play* game = nullptr;
};

TEST_F(ENLPlay, AFreshInstallLoadsLevelOneIntoTheCacheAndTheCachedPhotoNeedsNoNetwork) {
    open();
    ASSERT_TRUE(until([&] { return playing(); }));
    EXPECT_EQ(main->lvlText->text, "Level 1");
    EXPECT_EQ(game->thePhotoName, "pz2");
    EXPECT_EQ(game->remainOp, 7);
    EXPECT_EQ(cacheFiles(), std::vector<std::string>{"pz2.jpg"});
    EXPECT_TRUE(render::Texture::fromFile(ENL_Play::cacheFileOf("pz2")));
    // The window where the row puts it.
    EXPECT_EQ(windowSize(), (Vec2{140, 60}));
    EXPECT_FLOAT_EQ(game->theWindow->transform().localRotation, 35);

    net::setOffline(true);
    open();
    // With the network off, reaching play shows that the photo came from the cache. Stopping on
    // the error dialog as well makes a failure show at once, not after the full time limit.
    ASSERT_TRUE(until([&] { return playing() || errorShown(); }));
    EXPECT_TRUE(playing());
}

TEST_F(ENLPlay, WrongNamesCostALifeEachAndTheLevelWaitsForLivesAsItWas) {
    open();
    ASSERT_TRUE(until([&] { return playing(); }));
    LifeManager* lives = main->flow.lives.get();
    // The index is looked up again each round because a wrong name disappears once used. Four of
    // them take the lives from 5 to 1 and the names from 7 to 3.
    for (int i = 0; i < 4; ++i) game->UserAnswer(wrongIndex());
    EXPECT_EQ(lives->myLivesLeft, 1);
    EXPECT_EQ(game->remainOp, 3);
    // A name already gone costs nothing more.
    for (int k = 0; k < 7; ++k)
        if (!game->opts[size_t(k)]->activeSelf()) game->UserAnswer(k);
    EXPECT_EQ(lives->myLivesLeft, 1);
    // The last life: the play panel hides and the no-lives dialog waits.
    game->UserAnswer(wrongIndex());
    EXPECT_EQ(lives->myLivesLeft, 0);
    EXPECT_EQ(main->flow.state, LevelState::WaitingForLives);
    EXPECT_FALSE(main->flow.playArea->activeSelf());
    // Lives go from 0 to 5, so the one wrong name still to come leaves 4. The names stay as they
    // were: 7 less the five wrong ones is 2.
    lives->LivesToChange(+5);
    frames(1);
    EXPECT_TRUE(main->flow.playArea->activeSelf());
    EXPECT_TRUE(playing());
    EXPECT_EQ(game->remainOp, 2);
    EXPECT_TRUE(main->btnHelpRemove->activeSelf());
    // The sixth wrong name leaves only the answer: no more names to remove.
    game->UserAnswer(wrongIndex());
    EXPECT_EQ(game->remainOp, 1);
    EXPECT_FALSE(main->btnHelpRemove->activeSelf());
    // The click goes straight to the method although its button is hidden, so the method itself
    // has to refuse and leave the coins alone.
    main->ClickHelpRemove();
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(lives->myLivesLeft, 4);
}

TEST_F(ENLPlay, HelpsWidenAndRemoveButAreRefusedDuringTheReveal) {
    open();
    ASSERT_TRUE(until([&] { return playing(); }));
    main->ClickHelpWider();
    main->ClickHelpWider();
    // Two widenings scale both sides by 2.25 in all, so 140 by 60 becomes 315 by 135.
    EXPECT_FLOAT_EQ(windowSize().x, 140 * 2.25f);
    EXPECT_FLOAT_EQ(windowSize().y, 60 * 2.25f);
    EXPECT_FLOAT_EQ(game->theWindow->transform().localRotation, 35);
    main->ClickHelpRemove();
    EXPECT_EQ(game->remainOp, 6);
    EXPECT_TRUE(game->opts[size_t(answerIndex())]->activeSelf());
    EXPECT_EQ(coins(), 100 - 20 - 20 - 15);

    game->UserAnswer(answerIndex());
    // Progress is saved with the answer, before the reveal has run.
    EXPECT_EQ(MyUtils::getSaveInt(MyUtils::prKeyEyesNoseLips, 0), 1);
    frames(60);
    const int lives = main->flow.lives->myLivesLeft;
    game->UserAnswer(wrongIndex());
    main->ClickHelpRemove();
    main->ClickHelpWider();
    EXPECT_EQ(coins(), 45);
    EXPECT_EQ(game->remainOp, 6);
    EXPECT_EQ(main->flow.lives->myLivesLeft, lives);
    // The window opens over the whole photo, and the next level follows.
    frames(int(ENL_Main::kRevealSeconds * 120) - 60 - 2);
    EXPECT_EQ(windowSize(), (Vec2{720, 405}));
    // The wait above stopped two steps of 1/120 second short of the reveal's end, counting the 60
    // already run; these four carry the scene past it.
    frames(4);
    ASSERT_TRUE(until([&] { return playing(); }));
    EXPECT_EQ(main->lvlText->text, "Level 2");
    EXPECT_EQ(game->thePhotoName, "pz5");
    EXPECT_EQ(windowSize(), (Vec2{100, 140}));
}

TEST_F(ENLPlay, ABrokenCachedPhotoIsDownloadedAgainOnTryAgain) {
    fs::create_directories(MyUtils::NameOfCacheFolder());
    // The temporary stream closes at the end of this statement, so the broken file is on disk
    // before the scene looks for it.
    std::ofstream(ENL_Play::cacheFileOf("pz2"), std::ios::binary) << "half a jpeg";
    open();
    ASSERT_TRUE(until([&] { return errorShown(); }));
    EXPECT_EQ(Dialogs::current()->message, "Fail to load photo");
    EXPECT_EQ(Dialogs::current()->buttons, (std::vector<std::string>{"Try again", "Quit"}));
    Dialogs::press(0);
    ASSERT_TRUE(until([&] { return playing(); }));
    EXPECT_TRUE(render::Texture::fromFile(ENL_Play::cacheFileOf("pz2")));
}

TEST_F(ENLPlay, OfflineTheDialogComesBackUntilTheNetworkDoesAndNothingHalfIsCached) {
    net::setOffline(true);
    open();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(until([&] { return errorShown(); }));
        EXPECT_TRUE(cacheFiles().empty());
        EXPECT_FALSE(playing());
        Dialogs::press(0);
    }
    net::setOffline(false);
    // The last press started its retry while the network was still off, so one more failure has to
    // be answered after it is back.
    ASSERT_TRUE(until([&] { return errorShown(); }));
    Dialogs::press(0);
    ASSERT_TRUE(until([&] { return playing(); }));
    EXPECT_EQ(cacheFiles(), std::vector<std::string>{"pz2.jpg"});
}

}  // namespace
}  // namespace ostrel::test
