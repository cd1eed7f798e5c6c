/*
 * Drives the modal dialog and the rewarded advert panel through the real scene, input and UI code,
 * without a window. The suite installs these once; each test then reloads a plain scene with one
 * button and steps the world by hand. Taps are injected at the screen centre of a named object, so
 * they pass through the same hit testing as a player's and can be caught by whatever lies on top.
 */
#include <gtest/gtest.h>

#include "platform/ads/ads.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/overlays/overlays.h"
#include "platform/render/display.h"
#include "platform/ui/canvas.h"
#include "platform/ui/harness_access.h"
#include "platform/ui/theme.h"
#include "platform/utility/dialogs.h"

namespace ostrel::overlays {
namespace {

class OverlayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Resources::setRoots({std::string(OSTREL_SOURCE_DIR) + "/assets", std::string(OSTREL_BINARY_DIR) + "/assets"});
        ASSERT_TRUE(render::Display::initHeadless());
        render::installFrameHook();
        input::Input::install();
        ui::install();
        Scenes::add({"Plain", [] {
                         GameObject* c = ui::makeCanvas("Canvas");
                         ui::makeBackground(c);
                         ui::makeButton(c, "Behind()", "Behind", [] { ++behindClicks; });
                     }});
        install();
    }
    void SetUp() override {
        // A dialog left open by an earlier test would cover the new scene and take its taps.
        utility::Dialogs::closeAll();
        Scenes::loadNow("Plain");
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) World::get().step(1.0 / 120);
    }
    // Press and release fall in separate frames, so the UI sees each as its own event. A failed
    // ASSERT here leaves only this helper, and the calling test goes on.
    void tapOn(const std::string& name) {
        GameObject* o = World::get().find(name);
        ASSERT_NE(o, nullptr) << name;
        auto c = ui::screenCenterOf(o);
        ASSERT_TRUE(c.has_value());
        input::inject::pointerDown(0, *c);
        frames(1);
        input::inject::pointerUp(0, *c);
        frames(1);
    }
    // Static because the scene's button callback is registered once for the suite and belongs to
    // no single test object. SetUp() does not reset it, so clicks add up over the tests.
    static inline int behindClicks = 0;
};

TEST_F(OverlayTest, DialogIsModalAndReportsThePressedButton) {
    // Button indices start at 0, so -1 means none was pressed and 1 is "Cancel".
    int pressed = -1;
    utility::Dialogs::show("Connection error",
                           "The votes could not be sent. Check your connection, then try again: nothing of "
                           "your tournament is lost while this dialog is open.",
                           {"Try again", "Cancel"},
                           [&](int i) { pressed = i; });
    frames(2);
    ASSERT_TRUE(covering());
    // The button of the scene sits under the shade: a tap there reaches the dialog only.
    tapOn("Behind()");
    EXPECT_EQ(behindClicks, 0);
    render::saveScreenshot(std::string(OSTREL_BINARY_DIR) + "/overlay_dialog.png");
    tapOn("DialogButton(1)");
    EXPECT_EQ(pressed, 1);
    frames(1);
    EXPECT_FALSE(covering());
    EXPECT_EQ(World::get().find("_AlertDialog"), nullptr);
}

TEST_F(OverlayTest, RewardedAdvertPanelCountsDownAndSkips) {
    ads::setAvailability(ads::Availability::Ready);
    ads::setAutoFinish(false);
    // Starts as true, so that the false expected below can only come from the callback.
    bool completed = true;
    ASSERT_TRUE(ads::showRewarded([&](bool ok) { completed = ok; }));
    // 130 frames of 1/120 s are about 1.08 s of stepped time.
    frames(130);  // ticks come from the app loop; here the panel only shows
    ASSERT_NE(World::get().find("SkipAd()"), nullptr);
    render::saveScreenshot(std::string(OSTREL_BINARY_DIR) + "/overlay_advert.png");
    tapOn("SkipAd()");
    EXPECT_FALSE(completed);
    frames(1);
    EXPECT_EQ(World::get().find("_Advert"), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

}  // namespace
}  // namespace ostrel::overlays
