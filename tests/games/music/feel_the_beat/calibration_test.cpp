// The timing calibration: the tap meter's median and outliers, a run of
// taps against the click track, accept / reset / leave, and the offer
// before the first song.
#include <cmath>
#include <filesystem>
#include <set>

#include "core/save/my_utils.h"
#include "ftb_fixture.h"
#include "games/music/feel_the_beat/ftb_calibration.h"
#include "games/music/feel_the_beat/ftb_offset.h"
#include "platform/l10n/l10n.h"
#include "platform/prefs/store.h"
#include "platform/utility/dialogs.h"

namespace ostrel::test {
namespace {
using ftb::TapMeter;
using utility::Dialogs;
constexpr double kFrame = 1.0 / 120;

TEST(FtbTapMeter, MedianOfTheTapsWithOutliersDropped) {
    struct Case {
        const char* what;
        std::vector<double> late;  // per click from the first; NAN = no tap
        int offsetMs, kept;
    };
    const std::vector<Case> cases = {
        {"steady", {0.1, 0.1, 0.1, 0.1}, 100, 4},
        {"even count: the middle two", {0.08, 0.09, 0.11, 0.12}, 100, 4},
        {"a stray tap and a missed beat", {0.1, 0.1, 0.45, 0.1, -0.2, 0.1}, 100, 4},
        {"early taps count too", {-0.05, -0.06, -0.04}, -50, 3},
        {"a loose player keeps every tap", {0.0, 0.2, 0.1, 0.05, 0.15}, 100, 5},
        {"skipped clicks", {NAN, 0.2, NAN, 0.2}, 200, 2},
    };
    for (const auto& c : cases) {
        TapMeter m(0.75, 0.75, 20);
        for (size_t k = 0; k < c.late.size(); ++k)
            if (!std::isnan(c.late[k])) EXPECT_TRUE(m.addTap(m.clickTime(int(k)) + c.late[k])) << c.what;
        EXPECT_EQ(m.offsetMs(), c.offsetMs) << c.what;
        EXPECT_EQ(m.keptTaps(), c.kept) << c.what;
    }
}

TEST(FtbTapMeter, EachTapBelongsToOneClick) {
    TapMeter m(0.75, 0.75, 4);
    EXPECT_FALSE(m.addTap(0.75 - 0.24));  // more than 30 % of a beat before the first click
    EXPECT_TRUE(m.addTap(0.75 - 0.2));
    EXPECT_FALSE(m.addTap(0.75 + 0.1));   // the same click again
    EXPECT_TRUE(m.addTap(1.5 + 0.52));    // up to 70 % of a beat late
    EXPECT_FALSE(m.addTap(m.clickTime(3) + 0.6));  // after the last click's window
    EXPECT_EQ(m.taps(), 2);
    EXPECT_FALSE(m.settled());
    m.clear();
    EXPECT_FALSE(m.hasOffset());
    EXPECT_EQ(m.mark(0), TapMeter::Mark::None);
}

TEST(FtbOffset, AStoredValueOutOfRangeIsClampedWhenRead) {
    prefs::setCurrent(prefs::inMemory());
    EXPECT_FALSE(ftb::offsetStored());
    EXPECT_EQ(ftb::storedOffsetMs(), 0);
    for (auto [stored, read] : std::vector<std::pair<int, int>>{{120, 120}, {-80, -80}, {501, 500}, {-2000000000, -500}}) {
        MyUtils::updateSaveInt(ftb::kOffsetKey, stored);
        EXPECT_EQ(ftb::storedOffsetMs(), read) << stored;
    }
    EXPECT_EQ(ftb::formatOffset(85), "+85 ms");
    EXPECT_EQ(ftb::formatOffset(-40), "-40 ms");
    EXPECT_EQ(ftb::formatOffset(0), "0 ms");
}

class FtbCalibrationTest : public FtbScene {
protected:
    void SetUp() override {
        FtbScene::SetUp();
        l10n::loadTable(std::filesystem::path(OSTREL_SOURCE_DIR) / "src/games/music/feel_the_beat/feel_the_beat.tsv");
        l10n::setLanguage("EN");
    }
    FTBCalibration* cal() { return ctrl->calibration.get(); }
    // Starts the track and taps `late` seconds after each of its first
    // `clicks` clicks, except those in `skip`; a stray tap `stray` seconds
    // off comes before every fourth click's. Returns after the last tap.
    void tapAlong(double late, int clicks, std::set<int> skip = {}, double stray = 0) {
        ctrl->ClickCalibrate();
        cal()->ClickStartTaps();
        std::set<int> tapFrames;
        for (int k = 0; k < clicks; ++k) {
            const double at = cal()->meter().clickTime(k);
            if (!skip.count(k)) tapFrames.insert(int(std::lround((at + late) / kFrame)));
            if (stray != 0 && k % 4 == 3) tapFrames.insert(int(std::lround((at + stray) / kFrame)));
        }
        // Frame f after the start is the track's moment f / 120.
        for (int f = 0; f <= *tapFrames.rbegin(); ++f) {
            if (tapFrames.count(f)) cal()->Tap();
            frames(1);
        }
    }
};

TEST_F(FtbCalibrationTest, TapsLateByAConstantGiveThatOffsetWithinAFrame) {
    struct Case {
        double late;
        int clicks;
        std::set<int> skip;
        double stray;
        int kept;
    };
    const std::vector<Case> cases = {
        {0.125, 9, {}, 0, 9},
        {-0.04, 9, {3}, 0, 8},
        {0.48, 10, {0, 6}, 0, 8},
        {0.1, 12, {}, -0.2, 9},  // three early strays take their clicks and are dropped
    };
    for (const auto& c : cases) {
        tapAlong(c.late, c.clicks, c.skip, c.stray);
        EXPECT_TRUE(cal()->meter().settled()) << c.late;
        EXPECT_NEAR(cal()->meter().offsetMs(), c.late * 1000, 1000 * kFrame) << c.late;
        EXPECT_EQ(cal()->meter().keptTaps(), c.kept) << c.late;
        EXPECT_EQ(cal()->offsetText->text, ftb::formatOffset(cal()->meter().offsetMs()));
        cal()->ClickCloseCalibration();
    }
}

TEST_F(FtbCalibrationTest, AcceptStoresTheOffsetResetStoresZero) {
    ctrl->ClickCalibrate();
    EXPECT_FALSE(ctrl->collection->activeSelf());
    EXPECT_TRUE(cal()->gameObject().activeSelf());
    EXPECT_EQ(cal()->savedText->text, "In use: 0 ms");
    EXPECT_FALSE(cal()->acceptButton->interactable);

    // Too few taps: nothing to accept.
    cal()->ClickStartTaps();
    EXPECT_TRUE(cal()->clickSource->isPlaying());
    seconds(0.85);
    cal()->Tap();
    frames(1);
    EXPECT_EQ(cal()->offsetText->text, "+100 ms");
    cal()->ClickAcceptOffset();
    EXPECT_FALSE(ftb::offsetStored());
    EXPECT_TRUE(cal()->gameObject().activeSelf());

    // A whole run: the track ends by itself.
    tapAlong(0.075, FTBCalibration::kClicks);
    seconds(1);
    EXPECT_EQ(cal()->state(), FTBCalibration::State::Done);
    EXPECT_FALSE(cal()->clickSource->isPlaying());
    EXPECT_EQ(cal()->statusText->text, "Settled. Accept it or retry.");
    EXPECT_TRUE(cal()->acceptButton->interactable);
    cal()->ClickAcceptOffset();
    EXPECT_EQ(MyUtils::getSaveInt(ftb::kOffsetKey, -1), 75);
    EXPECT_FALSE(cal()->gameObject().activeSelf());
    EXPECT_TRUE(ctrl->collection->activeSelf());

    ctrl->ClickCalibrate();
    EXPECT_EQ(cal()->savedText->text, "In use: +75 ms");
    cal()->ClickStartTaps();
    seconds(1);
    cal()->ClickResetOffset();
    EXPECT_EQ(MyUtils::getSaveInt(ftb::kOffsetKey, -1), 0);
    EXPECT_EQ(cal()->state(), FTBCalibration::State::Idle);
    EXPECT_FALSE(cal()->clickSource->isPlaying());
    EXPECT_EQ(cal()->savedText->text, "In use: 0 ms");

    // Leaving mid-run stops the clicks and changes nothing stored.
    cal()->ClickStartTaps();
    seconds(1);
    cal()->ClickCloseCalibration();
    EXPECT_FALSE(cal()->clickSource->isPlaying());
    EXPECT_TRUE(ctrl->collection->activeSelf());
    EXPECT_EQ(MyUtils::getSaveInt(ftb::kOffsetKey, -1), 0);
}

TEST_F(FtbCalibrationTest, TheFirstSongOffersTheCalibrationOnce) {
    for (int id : {2, 3}) {
        writeFile(ctrl->PathOfThisSong(id), std::string(300, 'x'));
        writeFile(ctrl->PathOfThisTxt(id), "1\n");
    }
    ctrl->ShowTheList();

    // Calibrate first: the song starts once the screen is left.
    ctrl->PickASong(2);
    ASSERT_NE(Dialogs::current(), nullptr);
    EXPECT_EQ(Dialogs::current()->title, "Beat sync");
    EXPECT_EQ(Dialogs::current()->buttons, (std::vector<std::string>{"Sync now", "Play"}));
    Dialogs::press(0);
    EXPECT_TRUE(cal()->gameObject().activeSelf());
    EXPECT_FALSE(ctrl->collection->activeSelf());
    EXPECT_EQ(play->thePlayingSongID, -1);
    cal()->ClickCloseCalibration();
    EXPECT_EQ(play->thePlayingSongID, 2);
    EXPECT_EQ(MyUtils::getSaveInt(ftb::kOffsetKey, -1), 0);
    frames(4);
    Dialogs::closeAll();  // the stand-in song cannot be read

    // Asked once only.
    ctrl->ShowTheList();
    ctrl->PickASong(3);
    EXPECT_EQ(Dialogs::current() ? Dialogs::current()->title : "", "");
    EXPECT_EQ(play->thePlayingSongID, 3);
}

TEST_F(FtbCalibrationTest, PlayingAtOnceStoresAZeroOffset) {
    writeFile(ctrl->PathOfThisSong(4), std::string(300, 'x'));
    writeFile(ctrl->PathOfThisTxt(4), "1\n");
    ctrl->ShowTheList();
    ctrl->PickASong(4);
    Dialogs::press(1);
    EXPECT_EQ(play->thePlayingSongID, 4);
    EXPECT_FALSE(cal()->gameObject().activeSelf());
    EXPECT_EQ(MyUtils::getSaveInt(ftb::kOffsetKey, -1), 0);
}

}  // namespace
}  // namespace ostrel::test
