// Playing a song: note placement and styles, catches, misses, the best
// score, replay, the log, and songs that cannot be read.
#include <assetgen/audio.h>

#include <cmath>

#include "core/save/my_utils.h"
#include "ftb_fixture.h"
#include "games/music/feel_the_beat/ftb_offset.h"
#include "platform/prefs/store.h"
#include "platform/utility/dialogs.h"
#include "platform/utility/notices.h"

namespace ostrel::test {
namespace {

class FtbPlayTest : public FtbScene {
protected:
    // A short real song under id, with these timing lines, picked from the
    // list by a player whose stored offset is `offsetMs`.
    void startSong(int id, const std::string& timing, int offsetMs = 0) {
        static const std::string mp3 = [] {
            auto bytes = assetgen::encodeMp3(assetgen::synthSong({77, 120, 6}));
            return std::string(bytes.begin(), bytes.end());
        }();
        MyUtils::updateSaveInt(ftb::kOffsetKey, offsetMs);
        writeFile(ctrl->PathOfThisSong(id), mp3);
        writeFile(ctrl->PathOfThisTxt(id), timing);
        ctrl->ShowTheList();
        ASSERT_TRUE(ctrl->songIsDownloaded[id]);
        ctrl->PickASong(id);
        frames(4);
    }
    std::vector<FTBNote*> notes() {
        std::vector<FTBNote*> v;
        for (auto& n : play->notePool) v.push_back(n.get());
        return v;
    }
    // Keeps the ship under the lowest note not yet caught, as a perfect player would.
    void followNotes() {
        FTBNote* next = nullptr;
        for (auto* n : notes())
            if (n->gameObject().activeSelf() && !n->imCatched &&
                (!next || n->gameObject().worldPosition().y < next->gameObject().worldPosition().y))
                next = n;
        if (next) play->ship->transform().localPosition.x = next->gameObject().worldPosition().x;
    }
};

TEST_F(FtbPlayTest, PreparedSongPlacesNotesFromTheTimings) {
    startSong(2, "1\n1.4\n1.9\n2.4\nbad\n");
    EXPECT_EQ(play->theTimingNode, (std::vector<float>{1, 1.4f, 1.9f, 2.4f, 0}));
    EXPECT_TRUE(play->instruction->activeSelf());
    EXPECT_TRUE(play->pad->waitingForStart);
    EXPECT_EQ(play->countdownTimer->text, "0:06");
    auto n = notes();
    // y = ship height + 160 × (t + 0.4); the first note in the middle.
    EXPECT_FLOAT_EQ(n[0]->transform().localPosition.y, -180 + 160 * 1.4f);
    EXPECT_FLOAT_EQ(n[0]->transform().localPosition.x, 0);
    EXPECT_FLOAT_EQ(n[4]->transform().localPosition.y, -180 + 160 * 0.4f);  // "bad" is time 0
    // A gap of 0.4 s keeps the style; 0.5 s moves to the next.
    const auto& order = play->styleArray;
    EXPECT_EQ(n[0]->myCurrentStyle, order[0]);
    EXPECT_EQ(n[1]->myCurrentStyle, order[0]);
    EXPECT_EQ(n[2]->myCurrentStyle, order[1]);
    EXPECT_EQ(n[3]->myCurrentStyle, order[2]);
    // Spread: at most 300 units per second of gap, inside the bounds.
    for (int i = 1; i < 4; ++i) {
        float dx = std::abs(n[i]->transform().localPosition.x - n[i - 1]->transform().localPosition.x);
        EXPECT_LE(dx, 300 * (play->theTimingNode[i] - play->theTimingNode[i - 1]) + 1e-3f);
        EXPECT_LE(std::abs(n[i]->transform().localPosition.x), 145);
    }
    // A short timing file: the rest of the pool stays hidden.
    for (size_t i = 5; i < n.size(); ++i) EXPECT_FALSE(n[i]->gameObject().activeSelf()) << i;
}

TEST_F(FtbPlayTest, CatchQualityByDistanceFromTheShip) {
    EXPECT_EQ(FTBCatcher::qualityOf(14.9f), 0);
    EXPECT_EQ(FTBCatcher::qualityOf(15), 1);
    EXPECT_EQ(FTBCatcher::qualityOf(24.9f), 1);
    EXPECT_EQ(FTBCatcher::qualityOf(25), 2);
    EXPECT_EQ(FTBCatcher::qualityOf(60), 2);

    startSong(2, "1\n2\n3\n");
    auto n = notes();
    play->ship->transform().localPosition.x = 0;
    n[0]->transform().localPosition.x = 15;
    n[1]->transform().localPosition.x = -25;
    play->shipCatcher->onTriggerEnter(n[0]->gameObject());
    EXPECT_EQ(play->theSCORE, 6);
    play->shipCatcher->onTriggerEnter(n[1]->gameObject());
    EXPECT_EQ(play->theSCORE, 9);
    play->shipCatcher->onTriggerEnter(n[1]->gameObject());  // caught once only
    EXPECT_EQ(play->theSCORE, 9);
    EXPECT_TRUE(n[0]->imCatched);
    EXPECT_FALSE(n[0]->myORB->gameObject().activeSelf());
    frames(1);
    EXPECT_EQ(play->shipCatcher->txtQuality[0]->text, "good");
    EXPECT_EQ(play->shipCatcher->txtQuality[1]->text, "ok");
}

TEST_F(FtbPlayTest, BestScoreRules) {
    startSong(4, "1\n");
    const std::string key = "RhythmGame4";
    struct Case {
        bool stored;
        int best, score;
        std::string cScore, bScore;
        int after;  // -1: no key
    };
    const std::vector<Case> cases = {
        {false, 0, 12, "BEST SCORE: 12", "", 12},        // the first score creates the key
        {true, 30, 30, "SCORE: 30", "BEST SCORE: 30", 30},  // equal to the best
        {true, 30, 31, "BEST SCORE: 31", "", 31},
        {true, 30, 7, "SCORE: 7", "BEST SCORE: 30", 30},
        {false, 0, 0, "NO SCORE", "", -1},
        {true, 30, 0, "NO SCORE", "BEST SCORE: 30", 30},
    };
    for (const auto& c : cases) {
        prefs::setCurrent(prefs::inMemory());
        if (c.stored) MyUtils::updateSaveInt(key, c.best);
        play->theSCORE = c.score;
        play->showResult();
        EXPECT_EQ(play->cScore->text, c.cScore) << c.score;
        EXPECT_EQ(play->bScore->text, c.bScore) << c.score;
        if (c.after < 0)
            EXPECT_FALSE(MyUtils::getSaveBool(key));
        else
            EXPECT_EQ(MyUtils::getSaveInt(key, -1), c.after);
    }
}

TEST_F(FtbPlayTest, AMissBeforeAnyCatchEndsTheSongWithNoScore) {
    startSong(6, "2\n2.5\n3\n");
    const int buzzes = utility::vibrations();
    play->ItsTimeToStartPlay();
    EXPECT_FALSE(play->instruction->activeSelf());
    play->ship->transform().localPosition.x = 300;  // far from every note
    seconds(3.3);
    EXPECT_FALSE(play->wePlaying);
    EXPECT_EQ(utility::vibrations(), buzzes + 1);
    EXPECT_FALSE(play->pad->dragAble);
    EXPECT_FALSE(play->audio->isPlaying());
    seconds(1.1);
    EXPECT_TRUE(play->over->activeSelf());
    EXPECT_FALSE(play->playOBJs->activeSelf());
    EXPECT_EQ(play->cScore->text, "NO SCORE");
    EXPECT_FALSE(MyUtils::getSaveBool("RhythmGame6"));

    // Replay: the same song again, waiting for the first drag.
    play->ClickReplayGame();
    EXPECT_FALSE(play->over->activeSelf());
    EXPECT_TRUE(play->playOBJs->activeSelf());
    EXPECT_TRUE(play->pad->waitingForStart);
    EXPECT_EQ(play->theSCORE, 0);
    EXPECT_EQ(play->countingPool, 3);
}

TEST_F(FtbPlayTest, CaughtNotesAreReusedAndStayHiddenAfterTheLastTiming) {
    // 40 notes, more than the pool holds, two a second from 1.5 s.
    std::string timing;
    for (int i = 0; i < 8; ++i) timing += std::to_string(1.5 + i * 0.5) + "\n";
    startSong(8, timing);
    ASSERT_EQ(play->theTimingNode.size(), 8u);
    // A pool smaller than the song: keep only 4 notes in play.
    for (size_t i = 4; i < play->notePool.size(); ++i) play->notePool[i]->gameObject().setActive(false);
    play->notePool.resize(4);
    play->PrepareTheSong();
    play->ItsTimeToStartPlay();
    for (int f = 0; f < 120 * 8 && play->wePlaying; ++f) {
        followNotes();
        frames(1);
    }
    EXPECT_EQ(play->countingPool, 8);
    EXPECT_EQ(play->theSCORE, 80);  // every note perfect
    // The song ran to its end; caught notes that left the miss line stay hidden.
    for (auto* n : notes()) EXPECT_FALSE(n->gameObject().activeSelf());
    seconds(1.1);
    EXPECT_EQ(play->cScore->text, "BEST SCORE: 80");
    EXPECT_EQ(MyUtils::getSaveInt("RhythmGame8", 0), 80);
}

// A perfect player's catches of five notes: the music time of each and the score.
struct Catches {
    std::vector<double> at;
    int score = 0;
    double length = 0;  // from the start of play to the end of the song
};

TEST_F(FtbPlayTest, AStoredOffsetMovesEveryCatchByItAndNothingElse) {
    auto playThrough = [&](int offsetMs) {
        startSong(8, "1.5\n2\n2.2\n3\n3.5\n", offsetMs);
        play->ItsTimeToStartPlay();
        Catches c;
        c.length = play->endTime - Time::time();
        for (int f = 0; f < 120 * 6 && c.at.size() < 5; ++f) {
            followNotes();
            frames(1);
            if (play->theSCORE != c.score) {
                c.score = play->theSCORE;
                c.at.push_back(play->musicTime());
            }
        }
        play->ClickQuit();
        return c;
    };
    const Catches base = playThrough(0);
    ASSERT_EQ(base.at.size(), 5u);
    for (int ms : {150, -120}) {
        const Catches moved = playThrough(ms);
        ASSERT_EQ(moved.at.size(), 5u) << ms;
        for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(moved.at[i] - base.at[i], ms / 1000.0, 1.0 / 120) << ms;
        EXPECT_EQ(moved.score, base.score);
        EXPECT_DOUBLE_EQ(moved.length, base.length);
    }
    // A value no calibration stores reads as the nearest one it can.
    startSong(8, "1\n", 100000);
    EXPECT_FLOAT_EQ(notes()[0]->transform().localPosition.y, -180 + 160 * (1 + 0.4f + 0.5f));
}

TEST_F(FtbPlayTest, TheLogShowsOnTheFifthPress) {
    startSong(1, "1\n2\n");
    for (int i = 0; i < 4; ++i) play->ClickCallShowLog();
    EXPECT_FALSE(play->tLog->activeSelf());
    play->ClickCallShowLog();
    EXPECT_TRUE(play->tLog->activeSelf());
    EXPECT_NE(play->logLabel->text.find("Created timingnod. Length = 2"), std::string::npos);
    EXPECT_NE(play->logLabel->text.find("|044"), std::string::npos);  // the second note's height
    play->ClickCallShowLog();
    EXPECT_TRUE(play->tLog->activeSelf());
}

TEST_F(FtbPlayTest, QuitStopsTheSongAndShowsTheList) {
    startSong(1, "3\n4\n");
    play->ItsTimeToStartPlay();
    seconds(1);
    EXPECT_TRUE(play->audio->isPlaying());
    play->ClickQuit();
    EXPECT_FALSE(play->wePlaying);
    EXPECT_FALSE(play->audio->isPlaying());
    EXPECT_FALSE(play->playUI->activeSelf());
    EXPECT_TRUE(ctrl->collection->activeSelf());
    seconds(2);
    EXPECT_FALSE(play->over->activeSelf());
}

TEST_F(FtbPlayTest, AnUnreadableSongSendsThePlayerBackToDownloadIt) {
    struct Case {
        std::string audio, timing;
    };
    const std::vector<Case> cases = {
        {std::string(4000, 'x'), ""},                 // not audio
        {"", std::string("\xFF\xFB\x90\x00\x01", 5)},  // binary timings (the audio is real)
        {"", ""},                                     // an empty timing file
    };
    for (const auto& c : cases) {
        startSong(11, "1\n");
        if (!c.audio.empty()) writeFile(ctrl->PathOfThisSong(11), c.audio);
        if (c.audio.empty()) writeFile(ctrl->PathOfThisTxt(11), c.timing);
        play->ClickQuit();
        ctrl->PickASong(11);
        frames(4);
        ASSERT_NE(utility::Dialogs::current(), nullptr);
        EXPECT_EQ(utility::Dialogs::current()->title, "Oops!");
        utility::Dialogs::press(0);
        EXPECT_TRUE(ctrl->collection->activeSelf());
        EXPECT_FALSE(play->playUI->activeSelf());
        EXPECT_FALSE(ctrl->songIsDownloaded[11]);
        EXPECT_FALSE(exists(ctrl->PathOfThisSong(11)));
        EXPECT_FALSE(exists(ctrl->PathOfThisTxt(11)));
    }
}

}  // namespace
}  // namespace ostrel::test
