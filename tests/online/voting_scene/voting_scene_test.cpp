// The Voting scene run in-process through harness scripts, against a real
// ostrel-server (seeded charts, saving a photo) or a small fake database
// that answers what the real one refuses to store (malformed children, a
// minimum version of our choosing).
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <sstream>
#include <thread>

#include "../../platform/net/server_process.h"
#include "../../platform/net/wait.h"
#include "app/harness/script_runner.h"
#include "app/options.h"
#include "app/runtime.h"
#include "core/ads/ads_network.h"
#include "online/voting/vt_chart_item.h"
#include "platform/engine/world.h"
#include "platform/ui/text.h"
#include "core/save/temp_save.h"
#include "platform/net/http.h"
#include "platform/rtdb/rtdb.h"
#include "platform/services/services.h"
#include "platform/utility/gallery.h"

namespace ostrel {
namespace {

using nlohmann::json;
using ostrel::testing::ServerProcess;

// The app, started once for the whole run.
class App : public ::testing::Environment {
public:
    void SetUp() override {
        app::Options o;
        o.headless = true;
        o.seed = 1;
        o.dataDir = ServerProcess::freshDir("voting-app");
        // Nothing answers at this address, so until a fixture calls services::configure the app
        // runs as if the server were down.
        o.server = "http://127.0.0.1:9";
        ASSERT_TRUE(app::start(o));
        utility::setPicturesFolder(ServerProcess::freshDir("voting-pictures"));
    }
    void TearDown() override { app::stop(); }
};
// gtest owns the environment from here on and deletes it itself. The constant exists only so that
// the call runs during static initialisation, before the tests start.
const auto* const kApp = ::testing::AddGlobalTestEnvironment(new App);

// Runs a script; the harness output comes with a failure.
void run(const std::string& script) {
    std::ostringstream out;
    // A failing script marks the test but does not stop it, since EXPECT_EQ lets the caller go on.
    // Checks placed after run() therefore look at whatever state the script reached.
    int status = app::ScriptRunner(out).runText(script);
    EXPECT_EQ(status, 0) << out.str();
}

// A database that answers fixed JSON by path: "/db/<path>.json".
class FakeDatabase {
public:
    // Keys are the part of the path between "/db/" and ".json", such as "Ostrel_Voting/Best_Song";
    // a path without an entry is answered with "null". The handler reads the map on the server's
    // thread without a lock, so change it only while no request is under way.
    std::map<std::string, std::string> answers;
    FakeDatabase() {
        server_.Get(R"(/db/(.*)\.json)", [this](const httplib::Request& req, httplib::Response& res) {
            auto it = answers.find(req.matches[1]);
            res.set_content(it == answers.end() ? "null" : it->second, "application/json");
            res.set_header("ETag", "\"fake\"");
        });
        // One request per connection: no idle keep-alive connection is left to hold up stop() in
        // the destructor.
        server_.set_keep_alive_max_count(1);
        // Binding comes first so that the port is known before the thread starts.
        // listen_after_bind() blocks until the server stops, which is why it has a thread of its
        // own, and the app gets the address only once the server reports that it is running.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
        services::configure("http://127.0.0.1:" + std::to_string(port_));
    }
    // The order matters: the client's requests are dropped first, then stop() makes
    // listen_after_bind() return, and only then can join() finish. Destroying the thread without
    // joining it would end the whole program.
    ~FakeDatabase() {
        net::cancelAll();
        server_.stop();
        thread_.join();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// gtest builds a new fixture object for each test, so each one works with its own ServerProcess.
class RealServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.running());
        services::configure(server.base());
        // seed() writes through rtdb::root(), so the root must name this test's server before the
        // first seed.
        rtdb::setRootAddress(server.base() + "/db/");
    }
    // Returns only after the write has finished, so a script run next finds the children in place.
    // The ASSERT lines leave this helper, not the calling test.
    void seed(const std::string& node, const json& children) {
        auto t = rtdb::root().child("Ostrel_Voting/" + node).updateChildren(children);
        ASSERT_TRUE(ostrel::testing::pollUntil([&] { return t->isDone(); }));
        ASSERT_TRUE(t->isCompleted()) << t->error();
    }
    ServerProcess server;
};

// Rows are ordered by rating: 1207, 1200, 1193 gives entries 12, 57, 40. Row names count from 0
// and the shown positions from 1, so "POSITION 2" carries the text 3.
TEST_F(RealServer, ThreeChildrenShowAsPositionsOneToThree) {
    seed("Best_Song", {{"12", 1207}, {"40", 1193}, {"57", 1200}});
    run(R"(load Voting
wait 1
press PickedDiscography(0)
press ClickViewChart()
wait 1
expect inactive _Loading
expect count _CTNMusic 3
expect text _TxtChartTitle OSTREL BEST SONGs
expect text "POSITION 0" 1
expect text "POSITION 2" 3
expect inactive "POSITION 3"
)");
    // Highest on top: positions 1, 2, 3 are 12, 57 and 40, in that order in the list.
    GameObject* list = World::get().find("_ChartContentContainer");
    ASSERT_NE(list, nullptr);
    const int expected[] = {12, 57, 40};
    for (int p = 0; p < 3; ++p) {
        GameObject* item = list->child(std::size_t(p));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name(), "POSITION " + std::to_string(p));
        auto* c = item->get<voting::VTChartItem>();
        ASSERT_NE(c, nullptr);
        // A child's key is an index into tempSave::SongList: the row for key 57 must show
        // SongList[57].
        EXPECT_EQ(c->txtSongName->text, tempSave::SongList[std::size_t(expected[p])]);
    }
}

// Nothing is seeded here, so the chart has no children to show. Closing the dialog must lead back
// to the main menu with the loading screen gone.
TEST_F(RealServer, EmptyChartSaysSo) {
    run(R"(load Voting
wait 1
press PickedBestPhoto(4)
press ClickViewChart()
wait 1
expect dialog EMPTY
dialog 0
expect active _MainMenu
expect inactive _Loading
)");
}

TEST_F(RealServer, ChartPhotoSavedAfterTheVideo) {
    seed("Best_Photo_1", {{"0", 1300}, {"5", 1250}});
    // The app lives for the whole run, so an ads service may already exist; a second one is not
    // created.
    if (!AdsNetwork::find()) AdsNetwork::createServiceObject();
    // The save is tried twice. With the video skipped, six seconds pass and no dialog may appear;
    // with a video that plays to its end, the same wait is long enough for the save to report
    // success.
    run(R"(load Voting
wait 1
press PickedBestPhoto(1)
press ClickViewChart()
wait 1.5
expect count _CTNPhoto 2
press ClickCallViewFull()
expect active _CTNFullPhoto
ads skip
press ClickSaveThePhoto()
wait 6
expect nodialog
ads ready
press ClickSaveThePhoto()
wait 6
expect dialog Successful
dialog 0
)");
    // The photo's own bytes, as a JPEG.
    int jpegs = 0;
    // rfind with position 0 matches only at the start of the name, so it works as a prefix test. A
    // count of one also shows that the skipped video saved nothing.
    for (auto& f : std::filesystem::directory_iterator(utility::picturesFolder()))
        if (f.path().extension() == ".jpg" && f.path().filename().string().rfind("Z.O.R.I Game ", 0) == 0) ++jpegs;
    EXPECT_EQ(jpegs, 1);
}

// A chart item shown again for another entry keeps nothing of the last one:
// while the new photo loads, or when it fails, no old photo shows or opens.
TEST_F(RealServer, ChartItemsForgetThePhotoOfTheLastEntry) {
    seed("Best_Photo_1", {{"0", 1300}});
    run(R"(load Voting
wait 1
press PickedBestPhoto(1)
press ClickViewChart()
wait 1.5
expect count _CTNPhoto 1
)");
    // The component sits on the parent of _CTNPhoto, not on the photo container itself.
    auto* item = World::get().find("_CTNPhoto")->parent()->get<voting::VTChartItem>();
    ASSERT_TRUE(item && item->photoThumb->theTexture2D);
    item->ShowMeRight(2, 1, "", "http://127.0.0.1:9/missing.jpg");  // nobody answers there
    // Checked before any further frame runs: the old texture and sprite must go within ShowMeRight
    // itself, not when the new request ends.
    EXPECT_FALSE(item->photoThumb->theTexture2D);
    EXPECT_FALSE(item->photoThumb->thePhoto->sprite);
    run("wait 1\n");
    EXPECT_TRUE(item->photoThumb->ctnFail->activeSelf());
    EXPECT_FALSE(item->photoThumb->theTexture2D);
}

// Two of the five children are malformed: "x7" is no numeric key and "abc" no numeric rating.
// Entries 3, 57 and 12 remain, which makes three rows, POSITION 0 to POSITION 2.
TEST(FakeServer, MalformedChildIsSkippedAndTheRestShown) {
    FakeDatabase db;
    db.answers["Ostrel_Voting/MinimumVersion"] = "20201015";
    db.answers["Ostrel_Voting/Best_Song"] = R"({"12": 1100, "x7": 1150, "40": "abc", "57": 1200, "3": 1400})";
    run(R"(load Voting
wait 1
expect field VTControl versionAccepted true
press PickedDiscography(0)
press ClickViewChart()
wait 1
expect inactive _Loading
expect count _CTNMusic 3
expect text "POSITION 0" 1
expect inactive "POSITION 3"
)");
}

// The two minimums differ by one, so together they fix the limit: 20201015 still lets the app in,
// 20201016 does not. After the refusal the menu stays usable, but calling the voting brings the
// dialog back and the round stays at 0.
TEST(FakeServer, MinimumVersionOfTodayOpensTomorrowsAsksForTheUpdate) {
    FakeDatabase db;
    db.answers["Ostrel_Voting/MinimumVersion"] = "20201015";
    run("load Voting\nwait 1\nexpect nodialog\nexpect active _MainMenu\n");
    db.answers["Ostrel_Voting/MinimumVersion"] = "20201016";
    run(R"(load Voting
wait 1
expect dialog Update require!
dialog 1
expect active _MainMenu
expect field VTControl versionAccepted false
press PickedDiscography(0)
press CallTheVoting(true)
wait 1
expect dialog Update require!
expect field VTControl currentRound 0
)");
}

}  // namespace
}  // namespace ostrel
