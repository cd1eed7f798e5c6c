/*
 * Starts the app once for the whole test program and feeds it harness scripts. Tests in one
 * program therefore share the app's state, and one script may see what an earlier one left behind.
 */
#include "headless_app.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/harness/script_runner.h"
#include "app/options.h"
#include "app/runtime.h"

namespace ostrel::test {
namespace {

std::filesystem::path dataFolder() {
    return std::filesystem::temp_directory_path() / ("ostrel-app-" + std::to_string(::getpid()));
}

class HeadlessApp : public ::testing::Environment {
public:
    void SetUp() override {
        app::Options o;
        o.headless = true;
        o.seed = 1;
        o.dataDir = dataFolder().string();
        o.server = "http://127.0.0.1:9";  // nothing listens there
        ASSERT_TRUE(app::start(o));
    }
    void TearDown() override {
        app::stop();
        // With an error code, a failed clean-up is ignored instead of throwing.
        std::error_code ec;
        std::filesystem::remove_all(dataFolder(), ec);
    }
};
// Initialising this constant registers the environment before main runs the tests; GoogleTest
// takes ownership and deletes it.
const auto* const kApp = ::testing::AddGlobalTestEnvironment(new HeadlessApp);

}  // namespace

void runScript(const std::string& script) {
    std::ostringstream out;
    int status = app::ScriptRunner(out).runText(script);
    EXPECT_EQ(status, 0) << out.str();
}

}  // namespace ostrel::test
