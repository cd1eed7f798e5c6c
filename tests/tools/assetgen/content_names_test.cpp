/*
 * Writes small TSV and JSON tables into a scratch folder and checks how readNameTable turns them
 * into a list. A table's place in the list comes from its id column when it has one, otherwise
 * from the order of its entries. Each case starts from an emptied folder, so a table written by
 * one cannot be picked up by the next.
 */
#include "assetgen/content_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace assetgen;
namespace fs = std::filesystem;

class ContentNames : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process: ctest runs the cases side by side.
        dir = fs::path(OSTREL_BINARY_DIR) / "test-data" / ("assetgen-content-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "core");
    }
    void write(const fs::path& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    fs::path dir;
};

TEST_F(ContentNames, TsvByIdWithHeaderAndComments) {
    write("core/catalogue.tsv", "id\ttitle\n# retired ones too\n1\tSong Guess\n0\tZig Zag\n3\tDeleted\n");
    // The file lies one folder below dir and is still found. Its rows are out of order and id 2 is
    // absent, which leaves an empty string at index 2.
    auto t = readNameTable(dir, {"catalogue"}, {"title"});
    EXPECT_EQ(t, (std::vector<std::string>{"Zig Zag", "Song Guess", "", "Deleted"}));
}

TEST_F(ContentNames, TsvOneValueALineAndJsonShapes) {
    write("roster.tsv", "name\tbirthday\nAria\tMarch 3\nBo\tJune 12\n");
    EXPECT_EQ(readNameTable(dir, {"roster"}, {"name"}), (std::vector<std::string>{"Aria", "Bo"}));
    write("members.json", R"({"members": [{"name": "Cyan"}, "Dara", {"other": 1}]})");
    // A member may be an object or a bare string; an object without the field keeps its place as
    // an empty string, so later indexes do not shift.
    EXPECT_EQ(readNameTable(dir, {"members"}, {"name"}), (std::vector<std::string>{"Cyan", "Dara", ""}));
}

TEST_F(ContentNames, MissingOrBrokenGivesNothing) {
    EXPECT_TRUE(readNameTable(dir, {"roster"}, {"name"}).empty());
    write("roster.json", "{ not json");
    EXPECT_TRUE(readNameTable(dir, {"roster"}, {"name"}).empty());
    EXPECT_TRUE(readNameTable(dir / "absent", {"roster"}, {"name"}).empty());
    EXPECT_EQ(builtInGameTitles().size(), 39u);
}
