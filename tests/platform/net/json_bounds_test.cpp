// Outside JSON is bounded before it is parsed: a value nested deeper than
// the limit is refused as not JSON, and logging a value never throws.
#include <gtest/gtest.h>

#include "platform/net/http.h"

using namespace ostrel;

namespace {

std::string nested(int depth, char open, char close) {
    return std::string(std::size_t(depth), open) + std::string(std::size_t(depth), close);
}

TEST(JsonBounds, DeepNestingIsRefusedAndTheLimitItselfParses) {
    nlohmann::json v;
    EXPECT_TRUE(net::parseJsonText(nested(net::kMaxJsonDepth, '[', ']'), v));
    EXPECT_FALSE(net::parseJsonText(nested(net::kMaxJsonDepth + 1, '[', ']'), v));
    EXPECT_TRUE(v.is_null());
    // A hostile backend's 60,000 levels (120 KB).
    EXPECT_FALSE(net::parseJsonText(nested(60000, '[', ']'), v));
    std::string objects;
    for (int i = 0; i < 60000; ++i) objects += "{\"a\":";
    objects += "1" + std::string(60000, '}');
    EXPECT_FALSE(net::parseJsonText(objects, v));
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(net::parseJsonText("{\"k\":\"" + std::string(100, '[') + "\\\"[\"}", v));
    EXPECT_EQ(v["k"].get<std::string>().size(), 102u);
}

TEST(JsonBounds, BriefLogTextIsCutAndSurvivesBytesThatAreNoText) {
    EXPECT_EQ(net::briefJson(nlohmann::json(std::string(500, 'x')), 10), "\"xxxxxxxxx...");
    EXPECT_NO_THROW((void)net::briefJson(nlohmann::json(std::string("\xFF\xFE bad"))));
}

}  // namespace
