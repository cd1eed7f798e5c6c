// Finding the resource folder: the option, then the environment, then beside
// the program (installed, then the build tree's).
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/resource_dir.h"

namespace ostrel::app {
namespace {
namespace fs = std::filesystem;

// Lays out a temporary tree with three folders that count as resource folders, each holding a
// `content` subfolder, and an empty one that does not. The process id in the path keeps test runs
// in parallel processes apart.
class ResourceDirTest : public ::testing::Test {
protected:
    fs::path root = fs::path(OSTREL_BINARY_DIR) / "test-tmp" / ("resource-dir-" + std::to_string(::getpid()));
    fs::path installed = root / "prefix" / "share" / "ostrel";  // beside prefix/bin
    fs::path buildTree = root / "prefix" / "bin" / "resources";
    fs::path named = root / "named";
    void SetUp() override {
        for (const fs::path& d : {installed, buildTree, named}) fs::create_directories(d / "content");
        fs::create_directories(root / "empty");
    }
    void TearDown() override { fs::remove_all(root); }
    std::optional<fs::path> find(std::string option, std::string env, std::optional<fs::path> program,
                                 std::string* error = nullptr) {
        // The lookup needs somewhere to write its error, so a local string stands in when a test
        // does not ask for it.
        std::string e;
        auto dir = findResourceDir({std::move(option), std::move(env), std::move(program)}, e);
        if (error) *error = e;
        return dir;
    }
};

TEST_F(ResourceDirTest, OptionThenEnvironmentThenBesideTheProgram) {
    fs::path bin = root / "prefix" / "bin";
    // Every candidate exists at this point, so the result shows rank alone; each following call
    // takes away the strongest source left.
    EXPECT_EQ(find(named.string(), installed.string(), bin), named);
    EXPECT_EQ(find("", named.string(), bin), named);
    EXPECT_EQ(find("", "", bin), installed.lexically_normal());
    // With the installed folder gone, the same call has to fall through to the build tree's.
    fs::remove_all(installed);
    EXPECT_EQ(find("", "", bin), buildTree.lexically_normal());
}

TEST_F(ResourceDirTest, AFolderNamedOnPurposeMustBeOneAndNothingElseIsTried) {
    fs::path bin = root / "prefix" / "bin";
    std::string error;
    // The bin folder passed here would give a result on its own, so a failure proves that the
    // search stopped at the named folder. The message must point to the source that was wrong.
    EXPECT_FALSE(find((root / "empty").string(), "", bin, &error));
    EXPECT_NE(error.find("--resources"), std::string::npos) << error;
    EXPECT_FALSE(find("", (root / "missing").string(), bin, &error));
    EXPECT_NE(error.find("OSTREL_RESOURCES"), std::string::npos) << error;
    // Nothing was named and nothing lies beside this program folder, so the error tells which
    // option to use. An unknown program path fails as well.
    EXPECT_FALSE(find("", "", root / "empty", &error));
    EXPECT_NE(error.find("--resources DIR"), std::string::npos) << error;
    EXPECT_FALSE(find("", "", std::nullopt, &error));
}

// Compares whole vectors, so the order counts as much as the entries. The folder /r need not exist
// for this.
TEST(ResourceRoots, ShippedAssetsWinOverGeneratedOnesThenContent) {
    fs::path d = "/r";
    EXPECT_EQ(resourceRoots(d), (std::vector<fs::path>{"/r/assets", "/r/generated", "/r/content"}));
    EXPECT_EQ(translationDirs(d), (std::vector<fs::path>{"/r/content/l10n", "/r/game_texts"}));
}

}  // namespace
}  // namespace ostrel::app
