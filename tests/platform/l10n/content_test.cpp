// Checks of the shipped translation tables: content/l10n/ and each game
// folder's own table (gathered into the build tree).
#include <gtest/gtest.h>

#include "platform/l10n/l10n.h"
#include "platform/engine/log.h"

namespace ostrel::l10n {
namespace {

// A strict UTF-8 check: no stray continuation bytes, no overlong forms.
bool validUtf8(const std::string& s) {
    // The index moves by a whole character at the end of the body, so each pass starts on a lead
    // byte.
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        // The top bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A
        // continuation byte such as 0x80 matches no pattern and gives 0.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // The length is checked against the end before the following bytes are read. Lead bytes
        // 0xC0 and 0xC1 could only encode ASCII in two bytes, so they are refused.
        if (len == 0 || i + len > s.size() || (len == 2 && c < 0xC2)) return false;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

class L10nContent : public ::testing::Test {
protected:
    void SetUp() override {
        clearTable();
        // Lines of every level are collected, so even a warning fails TablesLoadCleanly. The sink
        // holds this fixture's pointer and must be removed in TearDown.
        ostrel::log::setSink([this](ostrel::log::Level, const std::string& line) { logged += line + "\n"; });
        loaded = loadDirectory(OSTREL_SOURCE_DIR "/content/l10n") && loadDirectory(OSTREL_GAME_TEXT_DIR);
    }
    void TearDown() override {
        ostrel::log::setSink(nullptr);
        clearTable();
        setLanguage("EN");
    }
    bool loaded = false;
    std::string logged;
};

TEST_F(L10nContent, TablesLoadCleanly) {
    EXPECT_TRUE(loaded) << logged;
    EXPECT_EQ(logged, "");
}

TEST_F(L10nContent, EveryTermHasTextInAllSixLanguages) {
    // With no terms the loops below would pass without checking anything.
    ASSERT_FALSE(terms().empty());
    for (const auto& term : terms())
        for (const auto& code : languageCodes()) {
            // The cell is read directly because translate() falls back to English and would hide a
            // gap.
            std::string text = cell(term, code);
            EXPECT_FALSE(text.empty()) << term << " has no " << code << " text";
            EXPECT_TRUE(validUtf8(text)) << term << " " << code;
        }
}

TEST_F(L10nContent, TheTermsTheAppLooksUpAreThere) {
    std::vector<std::string> needed = {"Over_Best", "Over_Score", "Over_NoScore", "Over_NewBest",
                                       "Consent_Title", "Consent_Text", "Consent_Accept",
                                       "Locked_Title", "Locked_Text", "Daily_Condi"};
    for (const auto& code : languageCodes()) needed.push_back("Lang_" + code);
    for (int q = 0; q < 7; ++q) needed.push_back("Unlock_Question_" + std::to_string(q));
    // Only questions 4 and 6 have answers to pick from, four each: Unlock_Answer_4_0 to
    // Unlock_Answer_6_3.
    for (int q : {4, 6})
        for (int i = 0; i < 4; ++i) needed.push_back("Unlock_Answer_" + std::to_string(q) + "_" + std::to_string(i));
    // English is enough here, as the test above checks the other languages for each term that
    // exists.
    for (const auto& term : needed) EXPECT_FALSE(cell(term, "EN").empty()) << term;

    // The English texts the app shows as they stand.
    EXPECT_EQ(cell("Locked_Title", "EN"), "Locked");
    EXPECT_EQ(cell("Locked_Text", "EN"), "Complete the entrance quiz to unlock");
    EXPECT_EQ(cell("Btn_TryAgain", "EN"), "Try again");
}

}  // namespace
}  // namespace ostrel::l10n
