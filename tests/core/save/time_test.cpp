/*
 * Checks how moments are packed into text and read back, and how local day strings are made. The
 * moments are built in UTC, so the packed values do not depend on the machine's time zone. The
 * local date test sets a zone of its own and restores the environment afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/save/local_date.h"
#include "core/save/my_utils.h"
#include "core/save/time_stamp.h"
#include "platform/prefs/store.h"

namespace ostrel {
namespace {

using namespace std::chrono;

WallClock::TimePoint utc(int y, unsigned m, unsigned d, int h, int min, int s) {
    return sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s};
}

TEST(TimeStampTest, PackedFormRoundTripsAndIsNegativeText) {
    auto t = utc(2020, 10, 15, 10, 0, 0);
    std::string text = timestamp::toText(t);
    // The top bit marks local time and is also the sign bit, so the number prints with a minus.
    EXPECT_EQ(text[0], '-');
    // 2020-10-15 10:00:00 UTC is 637383528000000000 ticks since 0001-01-01; bit 63 marks local.
    EXPECT_EQ(static_cast<uint64_t>(timestamp::pack(t)), 637383528000000000ULL | (1ULL << 63));
    auto back = timestamp::fromText(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, t);
    auto fine = t + microseconds(123456);  // 100 ns resolution keeps microseconds
    EXPECT_EQ(*timestamp::fromText(timestamp::toText(fine)), fine);
}

TEST(TimeStampTest, TextThatDoesNotParseReadsAsAbsent) {
    // Covers empty text, letters, digits with a tail, a lone sign and a number too large for 64
    // bits.
    for (const char* bad : {"", "abc", "12x", "-", "99999999999999999999999"})
        EXPECT_FALSE(timestamp::fromText(bad).has_value()) << bad;
    prefs::setCurrent(prefs::inMemory());
    MyUtils::UpdateSaveString("LastTimeIGetFree", "garbage");
    EXPECT_FALSE(MyUtils::ReadTimeStamp("LastTimeIGetFree").has_value());
    EXPECT_FALSE(MyUtils::ReadTimeStamp("Absent").has_value());
}

TEST(LocalDateTest, DayAndMomentStringsUseTheLocalClock) {
    setenv("TZ", "ICT-7", 1);  // UTC+7 as a POSIX rule: needs no zone database
    tzset();
    auto t = utc(2020, 10, 14, 20, 5, 9);  // 03:05:09 next day in local time
    EXPECT_EQ(localdate::dayString(t), "20201015");
    EXPECT_EQ(localdate::momentString(t), "20201015 03:05:09");
    WallClock::freezeAt(t);
    EXPECT_EQ(MyUtils::CheckDate(), "20201015");
    // 21 hours after 03:05:09 is 00:05:09, just past local midnight, so the day changes.
    WallClock::advance(3600 * 21);
    EXPECT_EQ(MyUtils::CheckDate(), "20201016");
    // The frozen clock and the zone belong to the whole process and would carry over into later
    // tests.
    WallClock::unfreeze();
    unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace ostrel
