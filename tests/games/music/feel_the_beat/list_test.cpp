// The song list: availability, row order, the purchase, the download and
// the remembered payment.
#include <filesystem>

#include "core/save/my_utils.h"
#include "ftb_fixture.h"
#include "games/music/feel_the_beat/ftb_cache.h"
#include "games/music/feel_the_beat/ftb_scene.h"
#include "platform/engine/engine.h"
#include "platform/net/http.h"
#include "platform/services/services.h"
#include "platform/utility/dialogs.h"
#include "server/lib/placeholders.h"
#include "server_process.h"

namespace ostrel::test {
namespace {
namespace fs = std::filesystem;
using utility::Dialogs;

std::string title() { return Dialogs::current() ? Dialogs::current()->title : std::string(); }

TEST_F(FtbScene, FreshInstallMakesTheFolderAndOffersEverySong) {
    EXPECT_TRUE(fs::is_directory(dataDir + "/FeelTheBeat"));
    EXPECT_EQ(ctrl->PathOfThisSong(7), dataDir + "/FeelTheBeat/ftb7.mp3");
    EXPECT_EQ(ctrl->PathOfThisTxt(7), dataDir + "/FeelTheBeat/ftb7time.txt");
    for (auto* row : ctrl->rows()) {
        EXPECT_TRUE(row->icDown->activeSelf());
        EXPECT_FALSE(row->icPlay->activeSelf());
        EXPECT_EQ(row->myPrice->text, "40");
    }
}

TEST_F(FtbScene, AvailabilityNeedsTwoHundredBytesAndTheTimingFile) {
    writeFile(ctrl->PathOfThisSong(0), std::string(200, 'x'));
    writeFile(ctrl->PathOfThisTxt(0), "1\n");
    writeFile(ctrl->PathOfThisSong(1), std::string(199, 'x'));
    writeFile(ctrl->PathOfThisTxt(1), "1\n");
    writeFile(ctrl->PathOfThisSong(2), std::string(5000, 'x'));  // no timing file
    writeFile(ctrl->PathOfThisTxt(3), "1\n");                     // no audio
    ctrl->ShowTheList();
    EXPECT_TRUE(ctrl->songIsDownloaded[0]);
    EXPECT_FALSE(ctrl->songIsDownloaded[1]);
    EXPECT_FALSE(ctrl->songIsDownloaded[2]);
    EXPECT_FALSE(ctrl->songIsDownloaded[3]);
    EXPECT_FALSE(exists(ctrl->PathOfThisSong(1)));  // the short audio goes
    EXPECT_TRUE(exists(ctrl->PathOfThisTxt(1)));    // its timing file stays
    EXPECT_FALSE(exists(ctrl->PathOfThisSong(2)));
    EXPECT_TRUE(exists(ctrl->PathOfThisTxt(3)));

    // Highest id first: song 34 to download on top, song 0 to play at the bottom.
    auto& rowsInOrder = ctrl->scroller->children();
    auto* first = rowsInOrder.front()->get<FTBCItem>();
    auto* last = rowsInOrder.back()->get<FTBCItem>();
    EXPECT_EQ(rowsInOrder.size(), 35u);
    EXPECT_EQ(first->myID, 34);
    EXPECT_TRUE(first->icDown->activeSelf());
    EXPECT_EQ(last->myID, 0);
    EXPECT_TRUE(last->icPlay->activeSelf());
    EXPECT_FALSE(last->icDown->activeSelf());
    EXPECT_EQ(first->myTitle->text, ctrl->songLib[34]);
}

TEST_F(FtbScene, ACutSongAHugeSongAndLeftoverPartsAreNotTakenForWhole) {
    // Song 4 arrived with 5000 bytes and lost its end since.
    writeFile(ctrl->PathOfThisSong(4), std::string(3000, 'x'));
    writeFile(ctrl->PathOfThisTxt(4), "1\n");
    ftb::recordExpectedSize(ctrl->PathOfThisSong(4), 5000);
    // Song 5 is whole as recorded.
    writeFile(ctrl->PathOfThisSong(5), std::string(5000, 'x'));
    writeFile(ctrl->PathOfThisTxt(5), "1\n");
    ftb::recordExpectedSize(ctrl->PathOfThisSong(5), 5000);
    // Song 6 is 1 GiB (sparse, so the test writes nothing): refused by its size.
    writeFile(ctrl->PathOfThisSong(6), "x");
    fs::resize_file(ctrl->PathOfThisSong(6), std::uintmax_t(1) << 30);
    writeFile(ctrl->PathOfThisTxt(6), "1\n");
    ctrl->ShowTheList();
    EXPECT_FALSE(ctrl->songIsDownloaded[4]);
    EXPECT_FALSE(exists(ctrl->PathOfThisSong(4)));
    EXPECT_FALSE(exists(ftb::expectedSizePath(ctrl->PathOfThisSong(4))));
    EXPECT_TRUE(ctrl->songIsDownloaded[5]);
    EXPECT_FALSE(ctrl->songIsDownloaded[6]);
    EXPECT_FALSE(exists(ctrl->PathOfThisSong(6)));

    // A download cut by a kill leaves its temporary file; the next visit clears it.
    writeFile(ctrl->PathOfThisSong(7) + ".part3", std::string(100, 'x'));
    World::get().reset();
    buildFeelTheBeatScene();
    frames(2);
    ctrl = World::get().find("FTBControl")->get<FTBControl>();
    EXPECT_FALSE(exists(ctrl->PathOfThisSong(7) + ".part3"));
    EXPECT_TRUE(ctrl->songIsDownloaded[5]);
}

TEST_F(FtbScene, ThirtyNineCoinsGetTheWalletsMessageAndNoDownload) {
    MyUtils::updateSaveInt("CashSave", 39);
    ctrl->fManager->CheckCollect();
    ctrl->PickASong(12);
    ASSERT_EQ(title(), "Download!");
    EXPECT_EQ(Dialogs::current()->message, "Spend 40 coins for the song " + ctrl->songLib[12] + "?");
    EXPECT_EQ(Dialogs::current()->buttons, (std::vector<std::string>{"YES", "NO"}));
    Dialogs::press(0);
    EXPECT_EQ(title(), "Oops!");
    EXPECT_FALSE(ctrl->downloading);
    EXPECT_FALSE(ctrl->downloadDialog->activeSelf());
    EXPECT_EQ(MyUtils::getSaveInt("CashSave", 0), 39);
    EXPECT_FALSE(MyUtils::getSaveBool(FTBControl::boughtKey(12)));
}

TEST_F(FtbScene, APaidSongIsNeverChargedTwice) {
    MyUtils::updateSaveInt("CashSave", 100);
    ctrl->fManager->CheckCollect();
    net::setOffline(true);
    ctrl->PickASong(5);
    Dialogs::press(0);  // YES
    EXPECT_EQ(MyUtils::getSaveInt("CashSave", 0), 60);
    EXPECT_TRUE(MyUtils::getSaveBool(FTBControl::boughtKey(5)));
    // The bucket cannot be reached: the retry dialog, the panel goes, the reason is logged.
    ASSERT_TRUE(until([&] { return title() == "Error!"; }));
    EXPECT_EQ(Dialogs::current()->message, "Oops, connecting error");
    frames(2);
    EXPECT_FALSE(ctrl->downloadDialog->activeSelf());
    EXPECT_NE(play->logText().find("network is off"), std::string::npos);
    Dialogs::press(1);  // Cancel

    // The next pick downloads again without asking for coins.
    ctrl->PickASong(5);
    EXPECT_NE(title(), "Download!");
    EXPECT_TRUE(ctrl->downloading);
    EXPECT_EQ(MyUtils::getSaveInt("CashSave", 0), 60);
    ASSERT_TRUE(until([&] { return title() == "Error!"; }));
    Dialogs::press(0);  // Try again: still free
    EXPECT_TRUE(ctrl->downloading);
    EXPECT_EQ(MyUtils::getSaveInt("CashSave", 0), 60);
}

class FtbWithServer : public FtbScene {
protected:
    void SetUp() override {
        server = std::make_unique<testing::ServerProcess>();
        ASSERT_TRUE(server->running());
        services::configure(server->base());
        FtbScene::SetUp();
    }
    void TearDown() override {
        FtbScene::TearDown();
        server.reset();
    }
    std::unique_ptr<testing::ServerProcess> server;
};

TEST_F(FtbWithServer, DownloadFetchesBothFilesWithProgressAndASecondOneStartsClean) {
    MyUtils::updateSaveInt(FTBControl::boughtKey(9), 100);
    writeFile(ctrl->PathOfThisSong(9), "old audio");
    writeFile(ctrl->PathOfThisTxt(9), "old timings");
    ctrl->PickASong(9);
    ASSERT_TRUE(ctrl->downloading);
    frames(1);
    EXPECT_TRUE(ctrl->downloadDialog->activeSelf());
    EXPECT_EQ(ctrl->dlTitle->text, ctrl->songLib[9]);
    // Each old file is gone before its new one arrives.
    bool sawTimingGone = false, sawAudioGone = false;
    ASSERT_TRUE(until([&] {
        sawTimingGone |= !exists(ctrl->PathOfThisTxt(9));
        sawAudioGone |= !exists(ctrl->PathOfThisSong(9));
        return !ctrl->downloading;
    }, 60));
    EXPECT_TRUE(sawTimingGone);
    EXPECT_TRUE(sawAudioGone);
    EXPECT_EQ(fs::file_size(ctrl->PathOfThisTxt(9)), server::rhythmTiming(9).size());
    EXPECT_TRUE(ctrl->songIsDownloaded[9]);
    EXPECT_FALSE(ctrl->downloadDialog->activeSelf());
    EXPECT_GT(fs::file_size(ctrl->PathOfThisSong(9)), 10000u);
    EXPECT_FLOAT_EQ(ctrl->dlBar[1]->fillAmount, 1.f);
    EXPECT_NE(ctrl->dlBytes[1]->text.find(" of "), std::string::npos);
    EXPECT_EQ(title(), "");
}

// "Try again" from a failure the run is still going on after (the timing
// file failed, the song is on its way) starts the run over.
TEST_F(FtbWithServer, TryAgainDuringARunStartsItOver) {
    MyUtils::updateSaveInt(FTBControl::boughtKey(6), 100);
    ctrl->PickASong(6);
    frames(1);
    ASSERT_TRUE(ctrl->downloading);
    ctrl->DialogReDownload(0);
    EXPECT_TRUE(ctrl->downloading);
    ASSERT_TRUE(until([&] { return !ctrl->downloading; }, 60));
    EXPECT_TRUE(ctrl->songIsDownloaded[6]);
    EXPECT_EQ(title(), "");
}

TEST_F(FtbWithServer, CancelStopsTheDownloadAndKeepsThePayment) {
    MyUtils::updateSaveInt("CashSave", 100);
    ctrl->fManager->CheckCollect();
    ctrl->PickASong(3);
    Dialogs::press(0);
    frames(1);
    ctrl->CancelTheDowload();
    EXPECT_FALSE(ctrl->downloading);
    EXPECT_FALSE(ctrl->downloadDialog->activeSelf());
    EXPECT_TRUE(ctrl->collection->activeSelf());
    seconds(1);
    EXPECT_FALSE(exists(ctrl->PathOfThisSong(3)));
    EXPECT_EQ(MyUtils::getSaveInt("CashSave", 0), 60);
    ctrl->PickASong(3);
    EXPECT_NE(title(), "Download!");
}

}  // namespace
}  // namespace ostrel::test
