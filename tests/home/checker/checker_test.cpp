// The content checker against a small stand-in bucket that misses photo 300
// and gives photo 301 a broken address, and over a folder of song clips
// with one too short and the rest missing.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "home/checker/checker_scene.h"
#include "home/checker/my_bug_test.h"
#include "platform/audio/clip.h"
#include "platform/net/http.h"
#include "platform/prefs/store.h"
#include "platform/utility/notices.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// Runs the reward and song checks of MyBugTest to their end and compares counts, log text,
// clipboard and the saved resume point. FakeBucket answers photo requests from its own thread on a
// local port, and the fixture points rewardFolder at it. A check moves only while runToTheEnd()
// drives network and frames in turn. The resume point lives in in-memory prefs, so it carries over
// between runs in one test but not between tests.
class FakeBucket {
public:
    FakeBucket() {
        server_.Get(R"(/storage/o/.*bgr(\d+)\.jpg)", [](const httplib::Request& req, httplib::Response& res) {
            const int n = std::stoi(req.matches[1]);
            // Answers with an HTTP error, which the checker logs as "Connection error". Photo 301
            // gets a normal answer whose address is unusable, so the two kinds of failure are told
            // apart.
            if (n == 300) {
                res.status = 404;
                return;
            }
            const std::string url = n == 301 ? "short" : "http://bucket.test/photos/bgr" + std::to_string(n) + ".jpg";
            res.set_content(nlohmann::json{{"downloadUrl", url}}.dump(), "application/json");
        });
        // A connection closes after one request, so idle ones do not hold the server's worker
        // threads.
        server_.set_keep_alive_max_count(1);
        // The system picks a free port. It is bound before the thread starts, so root() already
        // has the right number.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~FakeBucket() {
        // Requests still under way are dropped before the server stops. The thread must be joined
        // before its object is destroyed, or the program would terminate.
        net::cancelAll();
        server_.stop();
        thread_.join();
    }
    std::string root() const { return "http://127.0.0.1:" + std::to_string(port_) + "/storage/"; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// A mono 16-bit WAVE file of silence, seconds long.
void writeWav(const fs::path& p, double seconds) {
    const int rate = 8000;
    const uint32_t frames = uint32_t(std::lround(seconds * rate));
    // Two bytes for each 16-bit mono frame: 12 s at 8000 Hz is 96000 frames and 192000 bytes.
    const uint32_t data = frames * 2;
    std::ofstream f(p, std::ios::binary);
    // Writes the bytes in the machine's own order, which suits the WAVE format only on a
    // little-endian machine.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    u32(36 + data);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(data);
    std::vector<char> zeros(data, 0);
    f.write(zeros.data(), zeros.size());
}

class CheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::get().reset();
        // Set before the scene is built, so the checker starts without a saved resume point.
        prefs::setCurrent(prefs::inMemory());
        audio::registerClipLoader();
        home::buildCheckerScene();
        checker = World::get().find("MyBugTest")->get<MyBugTest>();
        checker->rewardFolder = storage::rootAt(bucket.root()).child("OstrelGame").child("DailyReward");
        frames();
    }
    // Runs while the bucket is still listening, because fixture members are destroyed after
    // TearDown. The checker pointer is invalid from here on.
    void TearDown() override { World::get().reset(); }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) World::get().step(1.0 / 120);
    }
    // Frames with the network driven until the checks end (false after 60 s).
    bool runToTheEnd() {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        do {
            if (std::chrono::steady_clock::now() > until) return false;
            net::waitForProgress(0.01);
            frames();
        } while (checker->rewardCheckRunning || checker->songCheckRunning);
        return true;
    }
    std::string log() const { return checker->txtLOG->text; }
    FakeBucket bucket;
    MyBugTest* checker = nullptr;
};

TEST_F(CheckerTest, AFailureStopsTheResumePointWhileTheCheckGoesOn) {
    EXPECT_TRUE(checker->runInBackground);
    checker->LetCheckAllReward();
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(checker->checkedCount, 726);
    EXPECT_EQ(checker->okCount, 724);
    EXPECT_EQ(checker->failCount, 2);
    // Photos 302 and up passed, but the resume point stays before the first failure, so a later
    // run tries the failed ones again.
    EXPECT_EQ(MyUtils::getSaveInt("Last_Reward_Checked_Successfully", -1), 299);
    const std::string failures = "\nbgr300.jpg: Connection error\nbgr301.jpg: Link error short";
    EXPECT_EQ(log(), "CHECKED: 726 ||| OK: 724 ||| Fail: 2\n\n" + failures);
    // The clipboard gets the failures without the line of counts.
    EXPECT_EQ(utility::clipboard(), failures);

    // The next run starts again at the last number that passed.
    checker->LetCheckAllReward();
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(checker->LastSuccessLimit, 299);
    // Photo 299 itself is checked again: 299 to 725 are 427 photos.
    EXPECT_EQ(checker->checkedCount, 726 - 299);
    EXPECT_EQ(MyUtils::getSaveInt("Last_Reward_Checked_Successfully", -1), 299);
}

TEST_F(CheckerTest, ResumePointAtTheEndChecksNothing) {
    // Photos count from 0 to 725, so 726 is the first limit with nothing left, and 900 lies well
    // past it.
    for (int limit : {726, 900}) {
        MyUtils::updateSaveInt("Last_Reward_Checked_Successfully", limit);
        checker->LetCheckAllReward();
        frames();
        EXPECT_EQ(log(), "NOTHING ELSE TO CHECK");
        EXPECT_FALSE(checker->rewardCheckRunning);
        EXPECT_EQ(checker->checkedCount, 0);
    }
}

TEST_F(CheckerTest, SongsTooShortOrMissingAreErrors) {
    const fs::path root = fs::path(OSTREL_BINARY_DIR) / "test_data/checker_songs";
    // Clips left by an earlier run would change the counts.
    fs::remove_all(root);
    fs::create_directories(root / "Songs");
    writeWav(root / "Songs/s0.wav", 12);
    // Exactly 10 s still passes, while the 9.5 s clip below is too short. Song 2 is left out to
    // give a missing clip between good ones.
    writeWav(root / "Songs/s1.wav", 10);
    writeWav(root / "Songs/s3.wav", 9.5);
    Resources::setRoots({root});
    // Clips cached from other roots would otherwise be found in place of these files.
    Resources::clearCache();

    checker->LetCheckAllSong();
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(checker->songSuccesses, 2);
    // 96 missing clips and the short one, out of 99.
    EXPECT_EQ(checker->songErrors, 97);
    const std::string report = log();
    // rfind from position 0 that returns 0 means that the report starts with this text.
    EXPECT_EQ(report.rfind("CHECK 99 SONGS\n ERROR = 97 | SUCCESS = 2/ERROR null - ID 2/ERROR duration - ID 3/ERROR null - ID 4", 0), 0u)
        << report.substr(0, 200);
    EXPECT_NE(report.find("\nID 0: " + tempSave::SongList[0] + " | DURATION = 12.00\nID 1: "), std::string::npos);
    EXPECT_NE(report.find(" | DURATION = 10.00\nID 2: "), std::string::npos);
    EXPECT_EQ(report.find("ID 3: " + tempSave::SongList[3] + " | DURATION"), std::string::npos);
    Resources::clearCache();
}

}  // namespace
}  // namespace ostrel
