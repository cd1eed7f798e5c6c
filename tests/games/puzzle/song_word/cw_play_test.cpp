// Song word in a clean world per test: filling the slots, a wrong word and
// taking letters back, the helps, the song snippet, and the end of the
// table.
#include <gtest/gtest.h>

#include "app_world.h"

#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "games/puzzle/song_word/cw_build.h"
#include "games/puzzle/song_word/cw_item.h"
#include "games/puzzle/song_word/cw_main.h"
#include "games/puzzle/song_word/cw_scene.h"
#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"

namespace ostrel::test {
namespace {
using puzzle::LevelState;

// Drives the board as a player would, through clickOnMe on tiles and slots, and reads the outcome
// from main and build. Both pointers belong to the loaded scene, so they are valid only until the
// next load.
class CWPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(resetAppWorld());
        Scenes::add({"Home", [] {}});
        Scenes::add({"GM25", [] { buildSongWordScene(); }});
    }
    void TearDown() override { clearAppWorld(); }
    // The default of -1 leaves the saved progress alone, so a later open() continues from what the
    // game itself stored.
    void open(int progress = -1) {
        if (progress >= 0) MyUtils::updateSaveInt(MyUtils::prKeySongWord, progress);
        tempSave::playingGame = 25;
        Scenes::loadNow("GM25");
        frames(3);
        main = World::get().findIncludingInactive("CW_Main")->get<CW_Main>();
        build = World::get().findIncludingInactive("CW_Build")->get<CW_Build>();
    }
    // The first shown tile with this letter.
    CW_Item* tile(char c) {
        // A placed tile is hidden and so skipped, which lets a repeated letter work: the second L
        // of FALLINGTHUNDER finds the other L tile.
        for (auto& t : main->theLetters)
            if (t && t->gameObject().activeSelf() && t->myCha == std::string(1, c)) return t.get();
        return nullptr;
    }
    CW_Item* decoy() {
        for (auto& t : main->theLetters)
            if (t && t->gameObject().activeSelf() && main->theCorrect.find(t->myCha) == std::string::npos)
                return t.get();
        return nullptr;
    }
    // A question mark in the word stands for whichever decoy is found first.
    void spell(const std::string& word) {
        for (char c : word) {
            CW_Item* t = c == '?' ? decoy() : tile(c);
            ASSERT_TRUE(t) << c;
            t->clickOnMe();
        }
    }
    // Empty slots become dots, so positions stay readable: FAL on a four-slot board would give
    // "FAL.".
    std::string slots() {
        std::string s;
        for (auto& c : main->theChas) s += c->myCha.empty() ? "." : c->myCha;
        return s;
    }
    int shownTiles() {
        int n = 0;
        for (auto& t : main->theLetters) n += t->gameObject().activeSelf();
        return n;
    }
    // With nothing saved yet the balance reads as 100, the figure the prices below are taken from.
    int coins() { return MyUtils::getSaveInt("CashSave", 100); }

    CW_Main* main = nullptr;
    CW_Build* build = nullptr;
};

TEST_F(CWPlay, AWrongWordKeepsItsLettersATileTapOnAFullBoardIsIgnoredAndAFixedWordIsChecked) {
    open();
    ASSERT_EQ(main->flow.state, LevelState::Playing);
    ASSERT_EQ(main->theCorrect, "NEST");
    EXPECT_EQ(main->theLetters.size(), 7u);
    spell("NES?");
    // Only three slots are compared, since the fourth holds an unspecified decoy.
    EXPECT_EQ(slots().substr(0, 3), "NES");
    EXPECT_EQ(main->chaCount, 4);
    EXPECT_TRUE(main->canTap);  // wrong: the letters stay, taps go on
    EXPECT_EQ(MyUtils::getSaveInt(MyUtils::prKeySongWord, 0), 0);
    EXPECT_EQ(coins(), 100);
    // Every slot full: a tile keeps its letter.
    CW_Item* t = tile('T');
    ASSERT_TRUE(t);
    t->clickOnMe();
    EXPECT_TRUE(t->gameObject().activeSelf());
    EXPECT_EQ(t->myCha, "T");
    EXPECT_EQ(main->chaCount, 4);
    // The decoy back, the T in: the board is checked again and solved.
    main->theChas[3]->clickOnMe();
    EXPECT_EQ(main->chaCount, 3);
    // Seven tiles less the three still placed leaves four, so the decoy's tile is back on show.
    EXPECT_EQ(shownTiles(), 4);
    // Filling the last free slot checks the word by itself; there is no submit step.
    tile('T')->clickOnMe();
    EXPECT_EQ(slots(), "NEST");
    EXPECT_EQ(MyUtils::getSaveInt(MyUtils::prKeySongWord, 0), 1);
    EXPECT_EQ(main->flow.state, LevelState::Solved);
}

TEST_F(CWPlay, TheSongPlaysThreeSecondsUnlessBoughtThenTheNextLevelBuilds) {
    open();
    spell("NEST");
    EXPECT_TRUE(main->songUnlocked);
    EXPECT_TRUE(build->songPlaying());
    // About 348 frames, just short of the three seconds. The 30 that follow make 3.15 seconds,
    // past the cut-off.
    frames(int(2.9 * 120));
    EXPECT_TRUE(build->songPlaying());
    // The save already moved on when the word was solved, but myProgress changes only when the
    // next level builds.
    EXPECT_EQ(main->myProgress, 0);
    frames(30);
    EXPECT_FALSE(build->songPlaying());
    EXPECT_EQ(main->flow.state, LevelState::Playing);
    EXPECT_EQ(main->myProgress, 1);
    EXPECT_EQ(main->theCorrect, "STAY");
    EXPECT_FALSE(main->songUnlocked);
    // Bought first: it plays at once, and the solve goes straight on.
    main->ClickBuySong();
    EXPECT_EQ(coins(), 75);
    EXPECT_TRUE(build->songPlaying());
    EXPECT_FALSE(main->btnUnlockSong->activeSelf());
    // The song is already unlocked, so a second click takes no coins.
    main->ClickBuySong();
    EXPECT_EQ(coins(), 75);
    spell("STAY");
    // Two frames are enough because a bought song adds no three-second wait after the solve.
    frames(2);
    EXPECT_EQ(main->myProgress, 2);
    EXPECT_EQ(main->flow.state, LevelState::Playing);
}

TEST_F(CWPlay, TheLettersHelpReturnsPlacedLettersFirstAndGreysEveryDecoy) {
    open(59);
    ASSERT_EQ(main->theCorrect, "FALLINGTHUNDER");
    // Fourteen letters and four decoys.
    ASSERT_EQ(main->theLetters.size(), 18u);
    spell("FAL");
    main->ClickBuyLetter();
    EXPECT_EQ(coins(), 85);
    // The three placed letters went back to their tiles, which empties all 14 slots and shows all
    // 18 tiles again.
    EXPECT_EQ(main->chaCount, 0);
    EXPECT_EQ(slots(), std::string(14, '.'));
    EXPECT_EQ(shownTiles(), 18);
    int greyed = 0;
    for (auto& t : main->theLetters) {
        bool isDecoy = main->theCorrect.find(t->myCha) == std::string::npos;
        // Checked both ways: a decoy must be faded and a letter of the answer must not be.
        EXPECT_EQ(t->gameObject().get<ui::CanvasGroup>()->alpha < 1, isDecoy) << t->myCha;
        greyed += isDecoy;
    }
    EXPECT_EQ(greyed, 4);
    // A greyed decoy takes no tap; the help is not sold twice.
    decoy()->clickOnMe();
    EXPECT_EQ(main->chaCount, 0);
    main->ClickBuyLetter();
    EXPECT_EQ(coins(), 85);
}

TEST_F(CWPlay, AfterTheLastLevelTheGameGoesHomeAndTheNextVisitReplaysIt) {
    open(59);
    spell("FALLINGTHUNDER");
    // Long enough for the three-second song to end, after which no row is left to build.
    frames(int(3.2 * 120));
    EXPECT_EQ(MyUtils::getSaveInt(MyUtils::prKeySongWord, 0), 60);
    EXPECT_EQ(Scenes::activeName(), "Home");
    open();
    // The saved 60 is one past the last row, so the visit falls back to row 59.
    EXPECT_EQ(main->myProgress, 59);
    EXPECT_EQ(main->theCorrect, "FALLINGTHUNDER");
    EXPECT_EQ(main->flow.state, LevelState::Playing);
}

}  // namespace
}  // namespace ostrel::test
