// The timing file, the time format and the timing files ostrel-server makes.
#include <gtest/gtest.h>

#include <assetgen/audio.h>

#include <cmath>

#include "games/music/feel_the_beat/ftb_timing.h"
#include "server/lib/placeholders.h"

namespace ostrel::test {
namespace {

using ftb::parseTimingText;

TEST(FtbTiming, LinesParseAsPlainDecimalsAndTheRestIsZero) {
    struct Case {
        std::string line;
        float want;
    };
    const std::vector<Case> cases = {
        {"0.52", 0.52f}, {"12", 12}, {"3.", 3}, {".5", 0.5f},
        // Not plain decimals: time 0.
        {"", 0}, {"-1.5", 0}, {"1e3", 0}, {"1,5", 0}, {" 2.0", 0}, {"2.0 ", 0}, {"1.2.3", 0}, {"+4", 0},
        {"abc", 0}, {".", 0},
    };
    for (const auto& c : cases) {
        auto got = parseTimingText(c.line + "\n7");
        ASSERT_EQ(got.size(), 2u) << c.line;
        EXPECT_FLOAT_EQ(got[0], c.want) << "'" << c.line << "'";
    }
}

TEST(FtbTiming, HugeTimesAreHeldAtTheLimit) {
    // 39 digits are beyond a float; 400 beyond a double.
    for (const std::string& line : {std::string(39, '9'), std::string(400, '9'), "1" + std::string(39, '0') + ".5"}) {
        auto got = parseTimingText(line);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_TRUE(std::isfinite(got[0])) << line.size();
        EXPECT_FLOAT_EQ(got[0], float(ftb::kMaxTimingSeconds));
    }
}

TEST(FtbTiming, EveryKindOfLineEndCountsOnce) {
    EXPECT_EQ(parseTimingText("0.52\n1.04\n1.9"), (std::vector<float>{0.52f, 1.04f, 1.9f}));
    EXPECT_EQ(parseTimingText("0.52\r\n1.04\r1.9\n"), (std::vector<float>{0.52f, 1.04f, 1.9f}));
    EXPECT_EQ(parseTimingText("1\n\n2\n").size(), 3u);  // the empty middle line is a note at 0
    EXPECT_TRUE(parseTimingText("").empty());
    // A byte-order mark is not part of the first line.
    EXPECT_EQ(parseTimingText("\xEF\xBB\xBF" "0.52\n1.04"), (std::vector<float>{0.52f, 1.04f}));
}

TEST(FtbTiming, TimeFormat) {
    EXPECT_EQ(ftb::DisplayTimeInMinuteAndSecond(185.2), "3:05");
    EXPECT_EQ(ftb::DisplayTimeInMinuteAndSecond(59.4), "0:59");
    EXPECT_EQ(ftb::DisplayTimeInMinuteAndSecond(0), "0:00");
    EXPECT_EQ(ftb::DisplayTimeInMinuteAndSecond(600), "10:00");
    // Rounded as a whole: never "2:60".
    EXPECT_EQ(ftb::DisplayTimeInMinuteAndSecond(179.6), "3:00");
}

TEST(FtbTiming, ReadableText) {
    EXPECT_TRUE(ftb::readableAsText("1.5\n2\n"));
    EXPECT_TRUE(ftb::readableAsText("xin ch\xC3\xA0o"));
    EXPECT_FALSE(ftb::readableAsText(std::string("1\0" "2", 3)));
    EXPECT_FALSE(ftb::readableAsText("\xFF\xFB\x90\x64"));  // an MP3 frame header
    EXPECT_FALSE(ftb::readableAsText("abc\xC3"));          // cut inside a character
}

// The server's timing files are what the game reads: every line parses, and
// every time is a beat of the song.
TEST(FtbTiming, ServerTimingFilesFallOnTheBeats) {
    for (int id : {0, 7, 34}) {
        const std::string text = server::rhythmTiming(id);
        auto plan = assetgen::rhythmSongPlan(id);
        const double beat = 60.0 / plan.bpm;
        size_t lines = 0;
        for (size_t i = 0; i < text.size();) {
            size_t end = text.find('\n', i);
            ASSERT_NE(end, std::string::npos);
            float t = -1;
            ASSERT_TRUE(ftb::parseTimingLine(std::string_view(text).substr(i, end - i), t)) << text.substr(i, end - i);
            double k = t / beat;
            EXPECT_NEAR(k, std::round(k), 0.001 / beat) << "song " << id << " time " << t;
            EXPECT_LT(t, plan.seconds);
            ++lines;
            i = end + 1;
        }
        EXPECT_GT(lines, 60u) << "song " << id;
    }
}

}  // namespace
}  // namespace ostrel::test
