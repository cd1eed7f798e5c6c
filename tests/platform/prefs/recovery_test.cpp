#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <regex>

#include <unistd.h>

#include "platform/engine/log.h"
#include "platform/prefs/store.h"
#include "temp_dir.h"

namespace ostrel::prefs {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// A store file large enough to span many pages, closed cleanly.
void fillStore(const fs::path& file) {
    auto store = Store::open(file);
    for (int i = 0; i < 2000; ++i) store->setString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
}

class PrefsRecovery : public ::testing::Test {
protected:
    void SetUp() override {
        ostrel::log::setSink([this](ostrel::log::Level, const std::string& line) { logged += line + "\n"; });
    }
    void TearDown() override { ostrel::log::setSink(nullptr); }

    // The files that were set aside next to the store.
    std::vector<fs::path> asideFiles() const {
        std::vector<fs::path> out;
        static const std::regex name(R"(prefs\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
        for (auto& e : fs::directory_iterator(dir.path()))
            if (std::regex_match(e.path().filename().string(), name)) out.push_back(e.path());
        return out;
    }

    // A fresh store on `file` that really persists.
    void expectFreshWorkingStore(const fs::path& file) {
        {
            auto store = Store::open(file);
            EXPECT_TRUE(store->persistent());
            EXPECT_TRUE(store->keys().empty());
            store->setInt("CashSave", 250);
        }
        EXPECT_EQ(Store::open(file)->getInt("CashSave", 0), 250);
    }

    TempDir dir;
    fs::path file = dir.path() / "prefs.db";
    std::string logged;
};

TEST_F(PrefsRecovery, AFileOfGarbageIsSetAsideWithItsBytes) {
    const std::string garbage = "this is not a database, just some bytes \x01\x02\x03" + std::string(5000, '\x7f');
    writeAll(file, garbage);

    expectFreshWorkingStore(file);

    auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u) << logged;
    EXPECT_TRUE(readAll(aside[0]) == garbage);
    EXPECT_NE(logged.find("damaged"), std::string::npos) << logged;
    EXPECT_NE(logged.find(aside[0].string()), std::string::npos) << logged;
}

TEST_F(PrefsRecovery, ATruncatedStoreIsSetAside) {
    fillStore(file);
    const auto size = fs::file_size(file);
    ASSERT_GT(size, 100000u);
    fs::resize_file(file, size / 2 + 123);  // cut mid-page

    expectFreshWorkingStore(file);
    EXPECT_EQ(asideFiles().size(), 1u) << logged;
}

TEST_F(PrefsRecovery, ADatabaseOfAnotherLayoutIsSetAside) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (k TEXT, v TEXT); INSERT INTO prefs VALUES ('a', 'b');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    expectFreshWorkingStore(file);
    EXPECT_EQ(asideFiles().size(), 1u) << logged;
    EXPECT_NE(logged.find("another layout"), std::string::npos) << logged;
}

TEST_F(PrefsRecovery, AJournalLeftBesideADamagedFileGoesWithIt) {
    writeAll(file, std::string(4096, 'g'));
    writeAll(file.string() + "-wal", std::string(4096, 'w'));

    expectFreshWorkingStore(file);
    auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u) << logged;
    EXPECT_TRUE(readAll(aside[0].string() + "-wal") == std::string(4096, 'w'));
}

// A kill between making the table and marking the file left this behind.
TEST_F(PrefsRecovery, AStoreWhoseMakingWasCutOffIsFinishedNotSetAside) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    expectFreshWorkingStore(file);
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_EQ(logged, "");
}

TEST_F(PrefsRecovery, ASecondDamageTheSameSecondGetsItsOwnName) {
    writeAll(file, std::string(4096, 'g'));
    Store::open(file);
    writeAll(file, std::string(4096, 'h'));
    Store::open(file);
    EXPECT_EQ(asideFiles().size(), 2u) << logged;  // the first is not overwritten
}

TEST_F(PrefsRecovery, AnEmptyFileOrAMissingFolderIsAFreshStoreNotDamage) {
    writeAll(file, "");
    expectFreshWorkingStore(file);
    expectFreshWorkingStore(dir.path() / "not" / "yet" / "there.db");
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_EQ(logged, "");
}

// A disk that fills up after the store opened: the refused writes stay
// readable for the rest of the run, and the owner hears of it once.
TEST_F(PrefsRecovery, WritesTheFileRefusesAreKeptInMemoryAndToldOnce) {
    auto store = Store::open(file);
    int told = 0;
    store->onFirstUnsavedWrite([&] { ++told; });
    store->setInt("CashSave", 100);
    ASSERT_EQ(store->getInt("CashSave", 0), 100);
    store->limitPagesForTesting(1);  // no room for another page
    const std::string big(20000, 'x');
    store->setString("MissionReward0", big);
    store->setString("MissionReward1", big);
    EXPECT_TRUE(store->losingWrites());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(store->getString("MissionReward0", ""), big);
    EXPECT_TRUE(store->has("MissionReward1"));
    EXPECT_EQ(store->getInt("MissionReward1", -1), -1);  // a string, not an int
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"CashSave", "MissionReward0", "MissionReward1"}));
    EXPECT_EQ(store->getInt("CashSave", 0), 100);
    EXPECT_NE(logged.find("not saved"), std::string::npos) << logged;
    // Room again: the next write of a key saves it and leaves memory.
    store->limitPagesForTesting(100000);
    store->setString("MissionReward0", "bgr3.jpg");
    store.reset();
    auto again = Store::open(file);
    EXPECT_EQ(again->getString("MissionReward0", ""), "bgr3.jpg");
    EXPECT_FALSE(again->has("MissionReward1"));
}

TEST_F(PrefsRecovery, WhenNoFileCanBeMadeTheStoreLivesInMemory) {
    writeAll(dir.path() / "plain-file", "x");
    auto store = Store::open(dir.path() / "plain-file" / "prefs.db");  // a folder that is a file
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->persistent());
    store->setString("k", "v");
    EXPECT_EQ(store->getString("k", ""), "v");
    EXPECT_NE(logged.find("in memory"), std::string::npos) << logged;
}

}  // namespace
}  // namespace ostrel::prefs

namespace ostrel::prefs {
namespace {

// A store file the app may read but not write when it starts (permissions
// taken away, a read-only mount): the values are there, nothing is set
// aside, and writes stay in memory with the owner told once. Root writes
// through file permissions, so the case only shows for another user.
class PrefsReadOnlyAtStart : public PrefsRecovery, public ::testing::WithParamInterface<bool> {};

TEST_P(PrefsReadOnlyAtStart, KeepsItsValuesAndTellsOnce) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes through a read-only file";
    const bool folderToo = GetParam();
    {
        auto store = Store::open(file);
        store->setInt("CashSave", 100);
    }
    fs::permissions(file, fs::perms::owner_read);
    if (folderToo) fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    {
        auto store = Store::open(file);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->getInt("CashSave", 0), 100) << logged;
        int told = 0;
        store->onFirstUnsavedWrite([&] { ++told; });
        store->setInt("CashSave", 40);
        store->setInt("LivesSave", 3);
        EXPECT_EQ(store->getInt("CashSave", 0), 40);
        EXPECT_EQ(told, 1);
        EXPECT_TRUE(store->losingWrites());
    }
    EXPECT_TRUE(asideFiles().empty());
    fs::permissions(dir.path(), fs::perms::owner_all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Store::open(file)->getInt("CashSave", 0), 100);
}

INSTANTIATE_TEST_SUITE_P(FileOrFolder, PrefsReadOnlyAtStart, ::testing::Bool());

}  // namespace
}  // namespace ostrel::prefs
