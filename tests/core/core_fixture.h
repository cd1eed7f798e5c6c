#pragma once
// A clean world for the wallet, lives, advert and widget tests: an
// in-memory store, the wall clock frozen at 10:00:00 local time on a fixed
// day, no dialogs, adverts of the stand-in service that end by themselves.
// frame() moves only the engine clock; clock() moves only the wall clock.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "core/save/my_utils.h"
#include "core/save/time_stamp.h"
#include "platform/ads/ads.h"
#include "platform/engine/engine.h"
#include "platform/prefs/store.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"
#include "platform/utility/dialogs.h"

namespace ostrel::test {

inline WallClock::TimePoint localTime(int h, int m, int s) {
    std::tm tm{};
    tm.tm_year = 2024 - 1900;
    tm.tm_mon = 4;
    tm.tm_mday = 14;
    tm.tm_hour = h;
    tm.tm_min = m;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::get().reset();
        prefs::setCurrent(prefs::inMemory());
        WallClock::freezeAt(localTime(10, 0, 0));
        utility::Dialogs::closeAll();
        ads::setAvailability(ads::Availability::None);
        ads::setAutoFinish(true);
        adsHook_ = World::get().addHook(FramePhase::BeginFrame, [] { ads::tick(Time::unscaledDeltaTime()); });
        canvas = ui::makeCanvas("Canvas");
    }
    void TearDown() override {
        while (ads::showing()) ads::tick(10);  // the service outlives the test
        World::get().removeHook(adsHook_);
        World::get().reset();
        utility::Dialogs::closeAll();
        ads::setAvailability(ads::Availability::None);
        Scenes::clearRegistry();
        WallClock::unfreeze();
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) World::get().step(1.0 / 120);
    }
    // Frames for `seconds` of engine time; the wall clock moves along when asked.
    void run(double seconds, bool wallToo = true) {
        int n = int(seconds * 120 + 0.5);
        for (int i = 0; i < n; ++i) {
            if (wallToo) WallClock::advance(1.0 / 120);
            frame();
        }
    }
    void clock(double seconds) { WallClock::advance(seconds); }
    void clockTo(int h, int m, int s, double extra = 0) {
        WallClock::freezeAt(localTime(h, m, s) + std::chrono::duration_cast<WallClock::TimePoint::duration>(
                                                    std::chrono::duration<double>(extra)));
    }
    static std::string stampAt(WallClock::TimePoint t) { return timestamp::toText(t); }
    static std::string dialogTitle() {
        auto* d = utility::Dialogs::current();
        return d ? d->title : "";
    }

    GameObject* canvas = nullptr;

private:
    World::HookId adsHook_ = 0;
};

// A controller that counts the messages it is sent.
class Listener : public Behaviour<Listener, "Listener"> {
public:
    std::map<std::string, int> got;
    std::vector<MessageArg> args;
    explicit Listener(std::vector<std::string> names = {}) : names_(std::move(names)) {}
    void awake() override {
        for (auto& n : names_)
            onMessage(n, [this, n](const MessageArg& a) {
                ++got[n];
                args.push_back(a);
            });
    }
    int count(const std::string& n) const {
        auto it = got.find(n);
        return it == got.end() ? 0 : it->second;
    }

private:
    std::vector<std::string> names_;
};

}  // namespace ostrel::test
