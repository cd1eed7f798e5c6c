/*
 * Writes small tab-separated tables into a temporary folder, loads them and checks what lookups
 * then return and what was logged. The table, the chosen language and the log sink are shared by
 * the whole process, so the fixture resets them around each test. Several tests check the load
 * result and the table separately, because a load can report failure and still keep its good rows.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/l10n/l10n.h"
#include "platform/engine/log.h"

namespace ostrel::l10n {
namespace {

namespace fs = std::filesystem;

class L10nTable : public ::testing::Test {
protected:
    void SetUp() override {
        clearTable();
        setLanguage("EN");
        ostrel::log::setSink([this](ostrel::log::Level, const std::string& line) { logged += line + "\n"; });
        std::string tmpl = (fs::temp_directory_path() / "ostrel-l10n-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable string and not the path's
        // temporary.
        dir = mkdtemp(tmpl.data());
    }
    void TearDown() override {
        ostrel::log::setSink(nullptr);
        clearTable();
        setLanguage("EN");
        fs::remove_all(dir);
    }
    fs::path write(const std::string& name, const std::string& text) {
        fs::path p = dir / name;
        // Binary mode keeps "\r\n" and the byte order mark exactly as the test wrote them. The
        // stream is a temporary, closed at the end of this statement, so the file is complete
        // before it is loaded.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

    fs::path dir;
    std::string logged;
};

TEST_F(L10nTable, LanguageCodesAreInPickerOrder) {
    EXPECT_EQ(languageCodes(), (std::vector<std::string>{"EN", "ES", "PT", "VI", "IN", "MS"}));
}

TEST_F(L10nTable, TranslateFallsBackToEnglishThenToTheTerm) {
    // PT has no column at all; VI cells may be empty.
    ASSERT_TRUE(loadTable(write("t.tsv",
                                "# comment\n"
                                "Term\tEN\tES\tVI\n"
                                "Over_Best\tBest\tMejor\tKỷ lục\n"
                                "Over_Score\tScore\tPuntuación\t\n"
                                "OnlyES\t\tSolo\t\n")))
        << logged;
    // The fallback has two steps. VI has an empty cell for Over_Score, so English gives "Score";
    // OnlyES has no English either, so EN gets the term itself. PT and MS have no column and
    // behave like an empty cell.
    struct Case {
        const char* lang;
        const char* term;
        const char* expected;
    } cases[] = {
        {"EN", "Over_Best", "Best"},     {"ES", "Over_Best", "Mejor"},       {"VI", "Over_Best", "Kỷ lục"},
        {"VI", "Over_Score", "Score"},   {"PT", "Over_Best", "Best"},        {"ES", "Missing_Term", "Missing_Term"},
        {"EN", "OnlyES", "OnlyES"},      {"ES", "OnlyES", "Solo"},           {"MS", "Over_Score", "Score"},
    };
    for (const auto& c : cases) {
        setLanguage(c.lang);
        EXPECT_EQ(translate(c.term), c.expected) << c.lang << " " << c.term;
    }
}

TEST_F(L10nTable, AnUnknownCodeSelectsEnglish) {
    ASSERT_TRUE(loadTable(write("t.tsv", "Term\tEN\tES\nBtn_Quit\tQuit\tSalir\n")));
    for (const char* code : {"es", "XX", "", "ENG"}) {
        // Selecting ES first shows that a bad code really switches to English and does not just
        // leave the language as it was. "es" is among the bad codes, so case matters.
        setLanguage("ES");
        setLanguage(code);
        EXPECT_EQ(language(), "EN") << code;
        EXPECT_EQ(translate("Btn_Quit"), "Quit") << code;
    }
    EXPECT_NE(logged.find("unknown language"), std::string::npos);
}

TEST_F(L10nTable, RowsWithTheWrongColumnCountAreSkippedAndLogged) {
    // The load returns false, yet the good rows before and after the bad ones stay. Against a
    // header of three columns, "Short" has two cells and "Long" has four; the fifth line has three
    // but an empty term.
    EXPECT_FALSE(loadTable(write("bad.tsv",
                                 "Term\tEN\tES\n"
                                 "Good_1\tOne\tUno\n"
                                 "Short\tOnly English\n"
                                 "Long\tA\tB\tC\n"
                                 "\tNo term\tSin término\n"
                                 "Good_2\tTwo\tDos\n")));
    setLanguage("ES");
    EXPECT_EQ(translate("Good_1"), "Uno");
    EXPECT_EQ(translate("Good_2"), "Dos");
    EXPECT_EQ(translate("Short"), "Short");
    EXPECT_EQ(translate("Long"), "Long");
    EXPECT_EQ(terms(), (std::vector<std::string>{"Good_1", "Good_2"}));
    for (const char* line : {"bad.tsv:3:", "bad.tsv:4:", "bad.tsv:5:"})
        EXPECT_NE(logged.find(line), std::string::npos) << line << "\n" << logged;
}

TEST_F(L10nTable, ABadHeaderOrAMissingFileLoadsNothing) {
    // A column for a language outside the known codes rejects the whole file, so the well-formed
    // row X is not loaded either.
    EXPECT_FALSE(loadTable(write("h.tsv", "Term\tEN\tFR\nX\tx\tx\n")));
    EXPECT_FALSE(loadTable(write("empty.tsv", "# only a comment\n")));
    EXPECT_FALSE(loadTable(dir / "absent.tsv"));
    EXPECT_TRUE(terms().empty());
    EXPECT_NE(logged.find("FR"), std::string::npos) << logged;
}

TEST_F(L10nTable, CellsKeepTheirSpacesAndEscapesBecomeCharacters) {
    // The file starts with a byte order mark and ends its lines with "\r\n"; neither may end up in
    // a term or a cell. The space before "\r" belongs to the text and stays.
    ASSERT_TRUE(loadTable(write("t.tsv",
                                "\xEF\xBB\xBFTerm\tEN\r\n"
                                "Daily_Condi\tGet 2 stars in \r\n"
                                "Two_Lines\tfirst\\nsecond\\tthird \\\\ \\x\r\n")))
        << logged;
    EXPECT_EQ(translate("Daily_Condi"), "Get 2 stars in ");
    EXPECT_EQ(translate("Two_Lines"), "first\nsecond\tthird \\ \\x");
}

TEST_F(L10nTable, LaterTablesReplaceTermsAndDuplicatesAreReported) {
    ASSERT_TRUE(loadTable(write("a.tsv", "Term\tEN\nBtn_OK\tOK\nBtn_Skip\tSkip\n")));
    // Replacing a term from an earlier file is normal and succeeds; terms missing from the later
    // file keep their old text.
    ASSERT_TRUE(loadTable(write("b.tsv", "Term\tEN\nBtn_OK\tOkay\n")));
    EXPECT_EQ(translate("Btn_OK"), "Okay");
    EXPECT_EQ(translate("Btn_Skip"), "Skip");

    // A term repeated within one file makes the load return false, but the later row still wins.
    EXPECT_FALSE(loadTable(write("c.tsv", "Term\tEN\nDup\tfirst\nDup\tsecond\n")));
    EXPECT_EQ(translate("Dup"), "second");
    EXPECT_NE(logged.find("twice"), std::string::npos);
}

}  // namespace
}  // namespace ostrel::l10n
