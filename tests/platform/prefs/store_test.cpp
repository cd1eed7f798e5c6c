/*
 * Checks the key-value store through its public calls: typed reads and writes, key handling, the
 * process-wide current store, and durability when a writer dies. Cases about reading rules use an
 * in-memory store. Those about what lasts write to a file in a temporary directory, let go of the
 * first store, then open the same path again and read. TempDir is declared before any store, so
 * the store is destroyed before its directory is removed.
 */
#include "platform/prefs/store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <set>
#include <utility>

#include "temp_dir.h"

namespace ostrel::prefs {
namespace {

using testing::TempDir;

TEST(PrefsStore, IntsAndStringsRoundTripAndSurviveReopening) {
    TempDir dir;
    const auto file = dir.path() / "prefs.db";
    const std::pair<const char*, int> ints[] = {{"zero", 0}, {"min", INT_MIN}, {"max", INT_MAX}, {"neg", -1}};
    const std::pair<const char*, std::string> strings[] = {
        {"empty", ""}, {"plain", "hello"}, {"utf8", "Tiếng Việt ✓"}, {"long", std::string(10000, 'x')},
        {"digits", "-5249227543862475776"}};
    {
        // The inner scope destroys this store before the reopen, so the reads below come from the
        // file and not from this object.
        auto store = Store::open(file);
        ASSERT_TRUE(store->persistent());
        for (auto& [k, v] : ints) store->setInt(k, v);
        for (auto& [k, v] : strings) store->setString(k, v);
    }
    auto store = Store::open(file);
    for (auto& [k, v] : ints) {
        EXPECT_TRUE(store->has(k)) << k;
        // 42 is none of the stored ints, so a lost key shows up as a mismatch; "def" does the same
        // for the strings.
        EXPECT_EQ(store->getInt(k, 42), v) << k;
    }
    for (auto& [k, v] : strings) EXPECT_EQ(store->getString(k, "def"), v) << k;
}

TEST(PrefsStore, AbsentKeysAndOtherTypesReadAsTheDefault) {
    auto store = inMemory();
    EXPECT_FALSE(store->has("MyLanguage"));
    EXPECT_EQ(store->getInt("MyLanguage", 1000), 1000);
    EXPECT_EQ(store->getString("MissionReward0", ""), "");

    store->setString("s", "12");  // a string of digits is still a string
    store->setInt("i", 12);
    EXPECT_EQ(store->getInt("s", -1), -1);
    EXPECT_EQ(store->getString("i", "def"), "def");
}

TEST(PrefsStore, TheLastWriteDecidesTheType) {
    auto store = inMemory();
    store->setInt("k", 7);
    store->setString("k", "seven");
    EXPECT_EQ(store->getString("k", ""), "seven");
    EXPECT_EQ(store->getInt("k", -1), -1);
    store->setInt("k", 8);
    EXPECT_EQ(store->getInt("k", -1), 8);
    EXPECT_EQ(store->getString("k", "def"), "def");
    EXPECT_EQ(store->keys(), std::vector<std::string>{"k"});  // still one row
}

TEST(PrefsStore, AKeyHoldingZeroExists) {
    auto store = inMemory();
    store->setInt("GameIsUnlocked", 0);
    // Reading with a default of 0 cannot tell a stored 0 from a missing key; has() can.
    EXPECT_TRUE(store->has("GameIsUnlocked"));
    store->setString("blank", "");
    EXPECT_TRUE(store->has("blank"));
}

TEST(PrefsStore, KeysWithQuotesAndOddCharactersAreStoredAsTheyAre) {
    TempDir dir;
    const std::vector<std::string> odd = {
        "",  "it's", "say \"hi\"", "'); DROP TABLE prefs; --", "a\tb\nc", "%_*?",
        "Leaderboard17", "leaderboard17", "Đạt 2 sao", "\\", " padded "};
    {
        auto store = Store::open(dir.path() / "prefs.db");
        for (size_t i = 0; i < odd.size(); ++i) store->setInt(odd[i], static_cast<int>(i));
    }
    auto store = Store::open(dir.path() / "prefs.db");
    // Each key holds its own index, so keys that got merged would show: if case were ignored,
    // "Leaderboard17" (6) would read back as 7.
    for (size_t i = 0; i < odd.size(); ++i) EXPECT_EQ(store->getInt(odd[i], -1), static_cast<int>(i)) << odd[i];
    auto keys = store->keys();
    // Compared as sets because the order of keys() does not matter here.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), std::set<std::string>(odd.begin(), odd.end()));
    EXPECT_FALSE(store->has("it"));  // no pattern matching on keys
}

TEST(PrefsStore, CurrentIsAlwaysUsable) {
    setCurrent(nullptr);
    current().setInt("early", 1);  // before the app installs its store
    EXPECT_EQ(current().getInt("early", 0), 1);

    auto mine = inMemory();
    // Taken before the move, which leaves mine empty.
    Store* raw = mine.get();
    setCurrent(std::move(mine));
    EXPECT_EQ(&current(), raw);
    setCurrent(nullptr);
}

// A child writes a stream of ints and strings and reports each write through
// a pipe once the call has returned; the parent kills it mid-stream. Every
// reported write must be in the store.
TEST(PrefsStore, AKilledWriterLosesNoWriteThatReturned) {
    TempDir dir;
    const auto file = dir.path() / "prefs.db";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        // Opened after the fork, since an SQLite connection must not be carried into a child
        // process.
        auto store = Store::open(file);
        for (int i = 0;; ++i) {
            // For example, 4 stores "i4" = 12 and 5 stores "s5" = "value 5", so the parent can
            // work out the expected value from the number alone.
            if (i % 2) store->setString("s" + std::to_string(i), "value " + std::to_string(i));
            else store->setInt("i" + std::to_string(i), i * 3);
            if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(1);
        }
    }
    // While the parent held a write end, the draining read below would never see end of file and
    // would hang.
    close(fds[1]);
    std::vector<int> reported;
    int i = 0;
    while (reported.size() < 300 && read(fds[0], &i, sizeof i) == static_cast<ssize_t>(sizeof i))
        reported.push_back(i);
    kill(child, SIGKILL);
    // Reports already in the pipe are writes that had returned, too.
    while (read(fds[0], &i, sizeof i) == static_cast<ssize_t>(sizeof i)) reported.push_back(i);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // waitpid has confirmed the child is gone before the file is reopened; a child that stopped
    // through _exit(1) fails here.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(reported.size(), 300u);

    auto store = Store::open(file);
    ASSERT_TRUE(store->persistent());
    for (int n : reported) {
        if (n % 2) EXPECT_EQ(store->getString("s" + std::to_string(n), ""), "value " + std::to_string(n));
        else EXPECT_EQ(store->getInt("i" + std::to_string(n), -1), n * 3);
    }
}

}  // namespace
}  // namespace ostrel::prefs
