// The remote photo against a small local HTTP server: loading and failure
// overlays, tap to retry, fitting to the frame and "ViewFullPhoto".
#include <httplib.h>

#include <atomic>
#include <thread>

#include "../core_fixture.h"
#include "core/widgets/auto_load_photo.h"
#include "core/widgets/auto_ratio_photo.h"
#include "core/widgets/widget_builders.h"
#include "platform/image/codec.h"
#include "platform/net/http.h"

namespace ostrel::test {
namespace {

// PNG bytes of a w x h picture of one colour, encoded in memory (tests run
// in parallel, so a shared temporary file would be overwritten under them).
std::string pngBytes(int w, int h) {
    // The pixel buffer starts empty and grows by four bytes per pixel, so it ends at w * h * 4
    // bytes, as the declared size demands: 400 x 300 gives 480,000.
    image::Image img{w, h, {}};
    for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {102, 51, 204, 255});
    auto bytes = image::encodePng(img);
    return std::string(bytes.begin(), bytes.end());
}

// Each test has its own server on a second thread, while the test thread steps the frames.
// Whatever the two share is either fixed before that thread starts (wide, tall) or atomic
// (flakyUp).
class PhotoTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Encoded before the server thread exists; the handlers then only read these strings, so
        // they need no lock.
        wide = pngBytes(400, 300);
        tall = pngBytes(300, 400);
        server.Get("/wide.png", [this](const httplib::Request&, httplib::Response& r) { r.set_content(wide, "image/png"); });
        server.Get("/tall.png", [this](const httplib::Request&, httplib::Response& r) { r.set_content(tall, "image/png"); });
        // The flag is read on every request, so a test can turn the same address from a 503 into a
        // picture between a failure and its retry.
        server.Get("/flaky.png", [this](const httplib::Request&, httplib::Response& r) {
            if (flakyUp) r.set_content(wide, "image/png");
            else r.status = 503;
        });
        // The request itself succeeds here and only the body is no picture, which makes this a
        // failure of decoding and not of the transfer.
        server.Get("/text.png", [](const httplib::Request&, httplib::Response& r) { r.set_content("no picture", "text/plain"); });
        server.set_keep_alive_max_count(1);  // no idle connection keeps stop() waiting
        // The system picks a free port, so parallel runs do not collide. Binding before the thread
        // starts means the port is known by the time url() needs it.
        port = server.bind_to_any_port("127.0.0.1");
        // listen_after_bind() blocks until stop(), hence the thread; the wait below holds the test
        // back until the server reports that it runs.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        target = GameObject::create("Target")->add<Listener>(std::vector<std::string>{"ViewFullPhoto"});
    }
    void TearDown() override {
        // The order matters: stop() is what lets listen_after_bind() return, so joining first
        // would wait forever. The join must also come before the fixture goes, since the handlers
        // use its members.
        net::cancelAll();
        server.stop();
        thread.join();
        CoreTest::TearDown();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // Frames until the photo's load ends (real time passes for the server).
    void settle(AutoLoadPhoto* p) {
        frame();
        // Bounded at 2000 rounds, so a load that never ends fails the assertion below instead of
        // hanging the run.
        for (int i = 0; i < 2000 && p->loading(); ++i) {
            net::waitForProgress(0.01);
            frame();
        }
        // A fatal assertion in a helper leaves only the helper; the calling test carries on after
        // settle().
        ASSERT_FALSE(p->loading());
    }
    AutoLoadPhoto* make(const std::string& path) {
        // The 200 x 200 frame is where the expected sizes in the tests come from.
        GameObject* f = buildRemotePhoto(canvas, "AutoLoadPhoto", {200, 200}, path.empty() ? "" : url(path),
                                         &target->gameObject());
        return f->get<AutoLoadPhoto>();
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::string wide, tall;
    std::atomic<bool> flakyUp{false};
    Listener* target = nullptr;
};

TEST_F(PhotoTest, LoadedPhotoCoversItsFrame) {
    struct Case {
        const char* path;
        Vec2 size;
    };
    // Covering takes the larger of the two scales: for 400 x 300 that is 200 / 300, so the width
    // becomes 400 * 2 / 3 = 266.67 and overhangs the frame. The tall picture is the same case
    // turned round.
    for (const Case& c : {Case{"/wide.png", {266.67f, 200}}, Case{"/tall.png", {200, 266.67f}}}) {
        SCOPED_TRACE(c.path);
        AutoLoadPhoto* p = make("");
        int started = 0, ok = 0;
        p->evWhenStart.add([&] { ++started; });
        p->evWhenSuccess.add([&] { ++ok; });
        p->CallToLoadPhoto(url(c.path), true);
        // No frame has run yet, so the overlay has to come up within the call itself.
        EXPECT_TRUE(p->ctnLoading->activeSelf());
        settle(p);
        EXPECT_EQ(started, 1);
        EXPECT_EQ(ok, 1);
        EXPECT_FALSE(p->ctnLoading->activeSelf());
        EXPECT_FALSE(p->ctnFail->activeSelf());
        ASSERT_TRUE(p->theTexture2D);
        EXPECT_EQ(p->thePhoto->sprite, p->loadSprite);
        EXPECT_EQ(p->loadSprite->pivot, (Vec2{0.5f, 0.5f}));
        Vec2 got = ui::rectOf(&p->thePhoto->gameObject())->size();
        EXPECT_NEAR(got.x, c.size.x, 0.01f);
        EXPECT_NEAR(got.y, c.size.y, 0.01f);
    }
    // A tap on the last photo sends it whole.
    auto photos = World::get().findAll("AutoLoadPhoto", true);
    photos.back()->get<AutoLoadPhoto>()->ClickCallViewFull();
    ASSERT_EQ(target->count("ViewFullPhoto"), 1);
    // any_cast throws unless the argument is exactly this shared_ptr type. The size checked next
    // is the picture's own 300 x 400, not the fitted 200 x 266.67.
    auto tex = std::any_cast<std::shared_ptr<render::Texture>>(target->args.back());
    EXPECT_EQ(tex->width(), 300);
    EXPECT_EQ(tex->height(), 400);
}

TEST_F(PhotoTest, FailureWaitsForATapThatRetries) {
    // One address fails by its status and the other by its content; both must end in the same
    // state.
    for (const char* path : {"/flaky.png", "/text.png"}) {
        SCOPED_TRACE(path);
        flakyUp = false;
        AutoLoadPhoto* p = make(path);
        int failed = 0;
        p->evWhenLoadFail.add([&] { ++failed; });
        settle(p);
        EXPECT_EQ(failed, 1);
        EXPECT_TRUE(p->ctnFail->activeSelf());
        EXPECT_FALSE(p->ctnLoading->activeSelf());
        EXPECT_TRUE(p->reloadWhenTap);
        EXPECT_FALSE(p->theTexture2D);
        // Nothing retries by itself.
        run(2);
        EXPECT_EQ(failed, 1);
    }
    // The first photo is the one on /flaky.png, the only one of the two whose retry can succeed.
    AutoLoadPhoto* p = World::get().findAll("AutoLoadPhoto", true).front()->get<AutoLoadPhoto>();
    flakyUp = true;
    p->TapOnReload();
    EXPECT_FALSE(p->ctnLoading->activeSelf());  // no loading overlay for a retry
    settle(p);
    EXPECT_TRUE(p->theTexture2D);
    EXPECT_FALSE(p->ctnFail->activeSelf());
}

TEST_F(PhotoTest, OfflineFailsAndATapBeforeAFailureDoesNothing) {
    AutoLoadPhoto* p = make("");
    p->TapOnReload();
    EXPECT_FALSE(p->loading());
    net::setOffline(true);
    p->CallToLoadPhoto(url("/wide.png"), false);
    settle(p);
    // Reached even when the assertion in settle() fails, so the offline switch does not stay on
    // for later tests.
    net::setOffline(false);
    EXPECT_TRUE(p->ctnFail->activeSelf());
    EXPECT_TRUE(p->reloadWhenTap);
}

TEST_F(PhotoTest, ShowingAGivenImage) {
    AutoLoadPhoto* p = make("");
    // The texture is handed over directly, with no request to wait for, so the size is checked
    // without settle().
    p->CallToShowSprite(render::Texture::solid(400, 300, Color{}), true);
    Vec2 got = ui::rectOf(&p->thePhoto->gameObject())->size();
    EXPECT_NEAR(got.x, 266.67f, 0.01f);
    EXPECT_FALSE(p->ctnFail->activeSelf());
    EXPECT_FALSE(p->ctnLoading->activeSelf());
}

TEST(FitToFrame, CoverSizes) {
    struct Case {
        int w, h;
        Vec2 frame, size;
    };
    // The last case has a frame that is not square: the scales are 300 / 1000 = 0.3 and 150 / 100
    // = 1.5, and the larger one gives 1500 x 150. The square picture fits exactly and must not
    // grow.
    const Case cases[] = {
        {400, 300, {200, 200}, {266.67f, 200}}, {300, 400, {200, 200}, {200, 266.67f}},
        {200, 200, {200, 200}, {200, 200}},     {1000, 100, {300, 150}, {1500, 150}},
    };
    for (const Case& c : cases) {
        Vec2 got = AutoRatioPhoto::coverSize(c.w, c.h, c.frame);
        EXPECT_NEAR(got.x, c.size.x, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(got.y, c.size.y, 0.01f) << c.w << "x" << c.h;
    }
}

}  // namespace
}  // namespace ostrel::test
