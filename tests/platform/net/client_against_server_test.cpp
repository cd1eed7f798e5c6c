// The app's storage, database and HTTP clients against a real ostrel-server.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/net/http.h"
#include "platform/net/image_probe.h"
#include "platform/net/rss.h"
#include "platform/rtdb/rtdb.h"
#include "platform/services/services.h"
#include "platform/storage/storage.h"
#include "server/lib/catalog.h"
#include "server_process.h"
#include "wait.h"

using namespace ostrel;
using ostrel::testing::pollUntil;
using ostrel::testing::ServerProcess;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// One server process serves the whole suite, so what a test writes is still there for the next.
// The writing tests therefore each use their own chart, and a new test should pick an unused one.
class Online : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server_ = new ServerProcess(); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    // These client settings are global to the process, so a test that changed them cannot affect
    // the next one.
    void SetUp() override {
        services::configure(server_->base());
        rtdb::setRootAddress("");
        net::setLimits({});
        net::setOffline(false);
    }

    // Waits for the request to end, well or badly. Callers must check the outcome themselves,
    // since some of them expect a failure.
    static net::RequestPtr fetch(const std::string& url) {
        auto r = net::getBytes(url);
        EXPECT_TRUE(pollUntil([&] { return r->isDone(); }));
        return r;
    }
    static rtdb::TaskPtr run(rtdb::TaskPtr t) {
        EXPECT_TRUE(pollUntil([&] { return t->isDone(); }));
        return t;
    }
    static storage::UrlTaskPtr run(storage::UrlTaskPtr t) {
        EXPECT_TRUE(pollUntil([&] { return t->isDone(); }));
        return t;
    }
    // The whole database as text: what "changes nothing" is checked against.
    static std::string snapshot() { return run(rtdb::root().get())->value().dump(); }

    static ServerProcess* server_;
};
ServerProcess* Online::server_ = nullptr;

rtdb::Reference chart(const std::string& name) { return rtdb::root().child("Ostrel_Voting").child(name); }

TEST_F(Online, DownloadAddressServesTheFileBytes) {
    // Downloading takes two steps: the storage task yields an address, and a plain HTTP request
    // then fetches the bytes from it.
    auto task = run(storage::root().child("OstrelGame").child("DailyReward").child("bgr0.jpg").getDownloadUrl());
    ASSERT_TRUE(task->isCompleted()) << task->error();
    EXPECT_GT(task->url().size(), 10u);

    auto image = net::getImage(task->url());
    ASSERT_TRUE(pollUntil([&] { return image->isDone(); }));
    ASSERT_TRUE(image->succeeded()) << image->error();
    EXPECT_EQ(image->header("Content-Type"), "image/jpeg");
    auto size = net::probeImageSize(image->bytes());
    ASSERT_TRUE(size);
    EXPECT_GT(size->width, 0);

    // A placeholder is the same bytes every time.
    auto again = fetch(task->url());
    EXPECT_EQ(again->text(), image->text());
}

TEST_F(Online, MissingFilesFail) {
    // 642 reward photos exist; the checker's numbers beyond them must not.
    for (const char* name : {"bgr642.jpg", "bgr725.jpg", "bgr01.jpg", "nothing.jpg"}) {
        auto task = run(storage::root().child("OstrelGame/DailyReward").child(name).getDownloadUrl());
        EXPECT_TRUE(task->isFaulted()) << name;
        EXPECT_TRUE(task->url().empty());
        // The task only says that it failed; the HTTP status comes from the request beneath it.
        EXPECT_EQ(task->request().status(), 404) << name;
    }
    // The last valid number must work, which fixes the limit from both sides.
    auto last = run(storage::root().child("OstrelGame/DailyReward/bgr641.jpg").getDownloadUrl());
    EXPECT_TRUE(last->isCompleted());
}

TEST_F(Online, RhythmSongAndTimingFileDownloadIntoPlace) {
    const fs::path dir = ServerProcess::freshDir("ftb");
    for (const char* name : {"ftb7time.txt", "ftb7.mp3"}) {
        auto url = run(storage::root().child("OstrelGame/FeelTheBeat").child(name).getDownloadUrl());
        ASSERT_TRUE(url->isCompleted()) << name;
        auto d = net::download(url->url(), (dir / name).string());
        ASSERT_TRUE(pollUntil([&] { return d->isDone(); }));
        ASSERT_TRUE(d->succeeded()) << d->error();
    }
    EXPECT_GT(fs::file_size(dir / "ftb7.mp3"), 200u);
    std::ifstream timing(dir / "ftb7time.txt");
    std::string line;
    int lines = 0;
    // Starting below zero lets the first time be 0, while later times must strictly increase.
    double last = -1;
    while (std::getline(timing, line)) {
        // This also refuses a trailing "\r", a sign or an exponent. An empty line gets through
        // here, but std::stod then throws, which fails the test too.
        ASSERT_EQ(line.find_first_not_of("0123456789."), std::string::npos) << line;
        double t = std::stod(line);
        EXPECT_GT(t, last);
        last = t;
        ++lines;
    }
    EXPECT_GT(lines, 10);
    // Only the two files: the temporary names are gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(Online, FailedDownloadLeavesNoFile) {
    const fs::path dir = ServerProcess::freshDir("dl-missing");
    // The slashes of the object name are written as %2F, so the whole name is one segment of the
    // address.
    auto d = net::download(server_->base() + "/storage/o/OstrelGame%2FFeelTheBeat%2Fftb35.mp3?alt=media",
                           (dir / "ftb35.mp3").string());
    ASSERT_TRUE(pollUntil([&] { return d->isDone(); }));
    EXPECT_TRUE(d->isHttpError());
    EXPECT_EQ(d->status(), 404);
    // Neither the target nor a temporary file may remain, or a later run could take it for the
    // song.
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(Online, ResponseSizeIsCapped) {
    net::Limits l;
    // The photo is larger than 1000 bytes, so the request ends in a content error. The body is
    // dropped as a whole and not cut to the limit.
    l.maxBodyBytes = 1000;
    net::setLimits(l);
    auto r = fetch(server_->base() + "/storage/o/OstrelGame%2FDailyReward%2Fbgr1.jpg?alt=media");
    EXPECT_TRUE(r->isContentError());
    EXPECT_TRUE(r->text().empty());
    net::setLimits({});
}

TEST_F(Online, ReadsANode) {
    auto t = run(chart("MinimumVersion").get());
    ASSERT_TRUE(t->isCompleted()) << t->error();
    EXPECT_EQ(t->value(), 20201015);
    EXPECT_FALSE(t->etag().empty());
    // A node that does not exist is a completed read with a null value, unlike a missing storage
    // file, which faults with 404.
    auto missing = run(rtdb::root().child("Ostrel_Voting/NoSuchNode").get());
    ASSERT_TRUE(missing->isCompleted());
    EXPECT_TRUE(missing->value().is_null());
}

TEST_F(Online, OrderedQueryGivesTheHighestLowestFirst) {
    auto w = run(chart("Best_Photo_2").updateChildren({{"3", 1250}, {"7", 1180}, {"11", 1320}, {"20", 1200}, {"5", 1290}}));
    ASSERT_TRUE(w->isCompleted()) << w->error();
    // Sorted by value the scores are 1180, 1200, 1250, 1290 and 1320. The last three are kept in
    // rising order, so a ranking has to read them from the back.
    auto q = run(chart("Best_Photo_2").orderByValue().limitToLast(3).get());
    ASSERT_TRUE(q->isCompleted()) << q->error();
    // The result is compared as a list because a JSON object would sort by key and put "11" before
    // "3".
    std::vector<rtdb::Child> expected{{"3", 1250}, {"5", 1290}, {"11", 1320}};
    EXPECT_EQ(q->children(), expected);

    // This chart has to stay unwritten by the other tests for the query to come back empty.
    auto empty = run(chart("Best_Photo_6").orderByValue().limitToLast(20).get());
    ASSERT_TRUE(empty->isCompleted());
    EXPECT_TRUE(empty->children().empty());
}

TEST_F(Online, MultiChildUpdateKeepsTheOtherChildren) {
    run(chart("Best_MV").updateChildren({{"1", 1200}, {"2", 1210}, {"3", 1190}}));
    // The update changes "2" and adds "4"; "1" and "3" are not mentioned and must keep their
    // scores.
    auto w = run(chart("Best_MV").updateChildren({{"2", 1217}, {"4", 1183}}));
    ASSERT_TRUE(w->isCompleted()) << w->error();
    auto r = run(chart("Best_MV").get());
    EXPECT_EQ(r->value(), (json{{"1", 1200}, {"2", 1217}, {"3", 1190}, {"4", 1183}}));
}

TEST_F(Online, ConditionalWriteIsRefusedAfterAConcurrentChange) {
    auto node = chart("Best_Photo_4").child("9");
    run(chart("Best_Photo_4").updateChildren({{"9", 1200}}));
    // Two readers see the same version, 1200, and so hold the same etag. The first write to arrive
    // uses it up: 1207 is stored, the etag changes, and the other write no longer matches.
    auto first = run(node.get());
    auto second = run(node.get());
    ASSERT_EQ(first->etag(), second->etag());

    auto won = run(node.setIfUnchanged(1207, second->etag()));
    ASSERT_TRUE(won->isCompleted()) << won->error();
    auto lost = run(node.setIfUnchanged(1193, first->etag()));
    EXPECT_TRUE(lost->isConflict());
    EXPECT_FALSE(lost->isCompleted());
    // The refusal carries the node as it is now, ready for the retry.
    EXPECT_EQ(lost->value(), 1207);
    EXPECT_EQ(lost->etag(), won->etag());
    EXPECT_EQ(run(node.get())->value(), 1207);
}

// One raw request for the server to refuse. The struct holds method, path and body separately so
// that malformed JSON and unsupported methods can be sent as they are. A null ifMatch sends no
// If-Match header.
struct RefusedWrite {
    const char* what;
    net::Method method;
    const char* path;  // under /db/
    const char* body;
    const char* ifMatch;
};

TEST_F(Online, RefusedWritesChangeNothing) {
    // Entry 12 is given a real value first, so a write that got through would visibly change it.
    run(chart("Best_Song").updateChildren({{"12", 1207}, {"40", 1193}}));
    const std::string before = snapshot();
    // Most rows break a single rule. The song index row pairs a valid key with an invalid one: if
    // the server applied entries one at a time, 12 would become 1 before 99 was refused.
    const RefusedWrite cases[] = {
        {"minimum version", net::Method::Patch, "Ostrel_Voting.json", R"({"MinimumVersion":1})", nullptr},
        {"minimum version put", net::Method::Put, "Ostrel_Voting/MinimumVersion.json", "1", "*"},
        {"root node", net::Method::Patch, ".json", R"({"Other":1})", nullptr},
        {"other top node", net::Method::Patch, "Elsewhere.json", R"({"1":1200})", nullptr},
        {"unknown chart", net::Method::Patch, "Ostrel_Voting/Best_Photo_7.json", R"({"1":1200})", nullptr},
        {"song index 99", net::Method::Patch, "Ostrel_Voting/Best_Song.json", R"({"12":1,"99":1200})", nullptr},
        {"negative key", net::Method::Patch, "Ostrel_Voting/Best_Song.json", R"({"-1":1200})", nullptr},
        {"leading zero", net::Method::Patch, "Ostrel_Voting/Best_Song.json", R"({"07":1200})", nullptr},
        {"word key", net::Method::Patch, "Ostrel_Voting/Best_Song.json", R"({"abc":1200})", nullptr},
        {"past the mv list", net::Method::Patch, "Ostrel_Voting/Best_MV.json", R"({"40":1200})", nullptr},
        {"past a photo list", net::Method::Patch, "Ostrel_Voting/Best_Photo_0.json", R"({"36":1200})", nullptr},
        {"text value", net::Method::Patch, "Ostrel_Voting/Best_Song.json", R"({"12":"1300"})", nullptr},
        {"fraction", net::Method::Patch, "Ostrel_Voting/Best_Song.json", R"({"12":1300.5})", nullptr},
        {"too high", net::Method::Patch, "Ostrel_Voting/Best_Song.json", R"({"12":99999})", nullptr},
        {"negative", net::Method::Patch, "Ostrel_Voting/Best_Song.json", R"({"12":-5})", nullptr},
        {"null deletes", net::Method::Patch, "Ostrel_Voting/Best_Song.json", R"({"12":null})", nullptr},
        {"nested", net::Method::Patch, "Ostrel_Voting/Best_Song.json", R"({"12":{"a":1}})", nullptr},
        {"array body", net::Method::Patch, "Ostrel_Voting/Best_Song.json", "[1200]", nullptr},
        {"malformed", net::Method::Patch, "Ostrel_Voting/Best_Song.json", R"({"12":)", nullptr},
        {"entry patch", net::Method::Patch, "Ostrel_Voting/Best_Song/12.json", R"({"a":1})", nullptr},
        {"put without if-match", net::Method::Put, "Ostrel_Voting/Best_Song.json", "{}", nullptr},
        {"put stale etag", net::Method::Put, "Ostrel_Voting/Best_Song.json", "{}", "\"0000000000000000\""},
        {"put null", net::Method::Put, "Ostrel_Voting/Best_Song/12.json", "null", "*"},
        {"post", net::Method::Post, "Ostrel_Voting/Best_Song.json", R"({"12":1})", nullptr},
        {"delete", net::Method::Delete, "Ostrel_Voting/Best_Song.json", "", nullptr},
        {"dot segment", net::Method::Patch, "Ostrel_Voting/%2E%2E/Best_Song.json", R"({"12":1})", nullptr},
    };
    for (const auto& c : cases) {
        net::RequestOptions options;
        options.method = c.method;
        options.url = server_->base() + "/db/" + c.path;
        options.body = c.body;
        options.headers = {"Content-Type: application/json"};
        // "*" matches any existing version, so the writes that carry it are refused for what they
        // contain and not for a missing or stale condition.
        if (c.ifMatch) options.headers.push_back(std::string("If-Match: ") + c.ifMatch);
        auto r = net::start(options);
        ASSERT_TRUE(pollUntil([&] { return r->isDone(); }));
        EXPECT_GE(r->status(), 400) << c.what;
        // A status of 500 or more would mean the server broke on the input instead of refusing it.
        EXPECT_LT(r->status(), 500) << c.what;
        // The comparison is made after every case, so a failure names the write that got through.
        EXPECT_EQ(snapshot(), before) << c.what;
    }
}

TEST_F(Online, PathsOutsideTheServedSetsAreRefused) {
    const std::string b = server_->base();
    // ostrel.db lives in the data folder, right beside the generated files.
    for (std::string path : {
             "/web/%2E%2E/%2E%2E/ostrel.db", "/web/mv%2F..%2F..%2Fostrel.db", "/web/mv%2Fthumb00.jpg",
             "/Webtoon/..%2F..%2Fostrel.db", "/Webtoon/seven-days/chap001%5C..%5Cimage-001.jpg",
             "/storage/o/..%2Fostrel.db?alt=media", "/storage/o/%2Fetc%2Fpasswd?alt=media",
             "/storage/o/OstrelGame%2F..%2F..%2Fostrel.db?alt=media", "/web/%00", "/web//etc/passwd",
             "/web/members/0/photo999.jpg", "/Webtoon/seven-days/chap043/image-001.jpg",
             "/generated-v1/storage/OstrelGame/DailyReward/bgr0.jpg", "/ostrel.db"}) {
        auto r = fetch(b + path);
        EXPECT_TRUE(r->isHttpError()) << path;
        // Malformed paths and unknown names may be answered differently, so both 400 and 404 count
        // as refusal.
        EXPECT_TRUE(r->status() == 400 || r->status() == 404) << path << " " << r->status();
    }
    // A valid name on the same route still works, which shows that the refusals above come from
    // the names.
    EXPECT_TRUE(fetch(b + "/web/members/0/photo035.jpg")->succeeded());
}

TEST_F(Online, WebtoonChapterEndsAtItsFirstMissingImage) {
    // The count comes from the server's own catalog, so the test follows it if the chapter's
    // length changes.
    const int n = server::Catalog::imagesInChapter("backstage", 7);
    ASSERT_GE(n, 6);  // fewer than six would read as a connection problem
    auto image = [&](int k) {
        // The longest name made here, "backstage/chap007/image-007.jpg", is 31 characters and
        // fills the buffer with its terminator. A longer series name or a four-digit image number
        // needs more room.
        char name[32];
        std::snprintf(name, sizeof name, "backstage/chap007/image-%03d.jpg", k);
        auto r = net::getImage(services::webtoonRoot() + name);
        EXPECT_TRUE(pollUntil([&] { return r->isDone(); }));
        return r;
    };
    EXPECT_TRUE(image(1)->succeeded());
    EXPECT_TRUE(image(n)->succeeded());
    // The reader has no page count to go by: a 404 just after the last image is what marks the
    // end.
    auto past = image(n + 1);
    EXPECT_TRUE(past->isHttpError());
    EXPECT_EQ(past->status(), 404);
    // Chapters run 1..42 for the first webtoon, no further.
    EXPECT_TRUE(fetch(services::webtoonRoot() + "seven-days/chap042/image-001.jpg")->succeeded());
    EXPECT_EQ(fetch(services::webtoonRoot() + "seven-days/chap043/image-001.jpg")->status(), 404);
}

TEST_F(Online, FeedsAndPromotionList) {
    auto news = fetch(services::newsFeed());
    auto items = net::parseRss(news->text());
    ASSERT_TRUE(items);
    ASSERT_FALSE(items->empty());
    const std::string suffix = " \u2013 Quillet";
    for (const auto& it : *items) {
        EXPECT_EQ(it.title.substr(it.title.size() - suffix.size()), suffix);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        EXPECT_EQ(it.link.rfind(services::newsSite(), 0), 0u);
        // The thumbnail as the banner cuts it out: after src=" up to the
        // quote before " class=".
        auto src = it.description.find("src=");
        auto cls = it.description.find(" class=");
        ASSERT_NE(src, std::string::npos);
        // src + 5 skips the five characters of src=" and cls - 1 is the closing quote. For src="u"
        // class= at position 0, cls is 7, so one character is taken from position 5: u.
        std::string thumb = it.description.substr(src + 5, cls - 1 - (src + 5));
        EXPECT_TRUE(fetch(thumb)->succeeded()) << thumb;
    }

    auto promo = fetch(services::promotionService() + "?action=GetMyAd&self=ostrelzori");
    json list = json::parse(promo->text());
    ASSERT_TRUE(list.is_array());
    ASSERT_FALSE(list.empty());
    for (const auto& e : list) {
        // The types are checked before use, since get<std::string>() below throws on anything but
        // a string.
        for (const char* k : {"AdCode", "ImageLink", "Android", "iOS"}) ASSERT_TRUE(e[k].is_string()) << k;
        auto img = net::getImage(e["ImageLink"].get<std::string>());
        ASSERT_TRUE(pollUntil([&] { return img->isDone(); }));
        EXPECT_TRUE(img->succeeded());
    }

    auto horoscope = net::parseRss(fetch(services::horoscopeFeed())->text());
    ASSERT_TRUE(horoscope);
    EXPECT_EQ(horoscope->size(), 12u);
}

TEST_F(Online, ListPhotosOfEveryListAreServed) {
    // The padding differs between lists: two digits for mv, three for members and four for the
    // gallery.
    for (const char* p : {"mv/thumb00.jpg", "mv/thumb39.jpg", "members/6/photo000.jpg", "gallery/photo0447.jpg",
                          "gallery/thumbs/0000.jpg", "memories/stage14.jpg", "scenes/still27.jpg"}) {
        auto r = net::getImage(services::webPhoto(p));
        ASSERT_TRUE(pollUntil([&] { return r->isDone(); }));
        EXPECT_TRUE(r->succeeded()) << p << " " << r->error();
    }
}

TEST(OnlineAdmin, SetMinVersionChangesTheNode) {
    // A data folder of its own keeps the new version away from the shared server, where ReadsANode
    // expects 20201015.
    const std::string data = ServerProcess::freshDir("minver");
    // The tool has to finish before the server starts on the same folder, so the server opens data
    // that already holds the new value.
    ASSERT_EQ(ServerProcess::runTool({"--set-min-version", "20201016", "--data", data}), 0);
    ServerProcess server({}, data);
    // This test does not use the Online fixture, so it points the database client at its own
    // server and puts the setting back at the end.
    rtdb::setRootAddress(server.base() + "/db/");
    auto t = rtdb::root().child("Ostrel_Voting/MinimumVersion").get();
    ASSERT_TRUE(pollUntil([&] { return t->isDone(); }));
    EXPECT_EQ(t->value(), 20201016);
    rtdb::setRootAddress("");
}

}  // namespace
