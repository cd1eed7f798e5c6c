// The answer panel, the song question and quiz playback.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "app_world.h"
#include "core/save/temp_save.h"
#include "games/music/frame/ans_options.h"
#include "games/music/frame/ans_options_panel.h"
#include "games/music/frame/song_playback.h"
#include "games/music/frame/song_question.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/random.h"
#include "platform/ui/canvas.h"

namespace ostrel::test {
namespace {

// A panel of four options in a clean app world. The two listeners add true or false to `answers`,
// so its length counts the taps the panel accepted and its values tell how they went. SetUpAnswers
// leaves the panel closed here, so a test sets canClick itself before a tap can count.
class SongQuiz : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(resetAppWorld());
        tempSave::loadContent();
        GameObject* canvas = GameObject::create("Canvas");
        canvas->add<ui::Canvas>();
        panel = buildAnsOptions(canvas, "_OptionsManager", 4)->get<AnsOptions>();
        panel->evAnswerCorrect.add([this] { answers.push_back(true); });
        panel->evAnswerWrong.add([this] { answers.push_back(false); });
        frames();
    }
    void TearDown() override { clearAppWorld(); }
    // A missing object gives the same false as a hidden one, so a renamed mark would still pass a
    // check that it is not shown.
    bool shown(const std::string& name) {
        GameObject* o = panel->gameObject().findDeep(name);
        return o && o->activeInHierarchy();
    }
    AnsOptions* panel = nullptr;
    std::vector<bool> answers;
};

TEST_F(SongQuiz, OneTapAQuestionMarksThePickAndTheRightOption) {
    panel->SetUpAnswers(2, {"A", "B", "C", "D"});
    EXPECT_EQ(panel->txtNames[3]->text, "D");
    panel->UserAnswer(2);  // closed: nothing
    EXPECT_TRUE(answers.empty());

    panel->canClick = true;
    panel->UserAnswer(0);
    panel->UserAnswer(2);  // the second tap of the question
    ASSERT_EQ(answers, std::vector<bool>{false});
    // The pick and the right option are marked separately. Option 0 gets the wrong mark and option
    // 2 the check, but option 2 gets no tick, which is kept for a right tap.
    EXPECT_TRUE(shown("_ResWrong[0]"));
    EXPECT_TRUE(shown("_RecCheckCTN[2]"));
    EXPECT_FALSE(shown("_ResCorrect[2]"));

    // The next question hides every mark; a right tap shows its tick.
    panel->SetUpAnswers(1, {"E", "F", "G", "H"});
    EXPECT_FALSE(shown("_ResWrong[0]"));
    EXPECT_FALSE(shown("_RecCheckCTN[2]"));
    panel->canClick = true;
    panel->UserAnswer(1);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(shown("_ResCorrect[1]"));
    EXPECT_TRUE(shown("_RecCheckCTN[1]"));
}

TEST_F(SongQuiz, TheRightAnswerIsOnceAmongTheOptionsAtAnEvenlySpreadPlace) {
    Random::seed(20261225);
    SongOrder order;
    order.reset(tempSave::kSongCount);
    // 441 samples at 44100 a second are 10 ms of silence. The loader returns this clip for every
    // song, so no song is passed over.
    auto clip = audio::Clip::fromFloat(std::vector<float>(441, 0.f), 44100, 1);
    std::array<int, 4> at{};
    const int questions = 200;
    for (int k = 0; k < questions; ++k) {
        SongQuestion q = askSongQuestion(order, *panel, [&](int) { return clip; });
        const std::string& asked = tempSave::SongList[q.song];
        ASSERT_EQ(std::count(q.options.begin(), q.options.end(), asked), 1);
        ASSERT_EQ(q.options[q.correct], asked);
        EXPECT_EQ(panel->correctPick, q.correct);
        std::set<std::string> distinct(q.options.begin(), q.options.end());
        EXPECT_EQ(distinct.size(), 4u);
        ++at[q.correct];
    }
    // Chi-square with three degrees of freedom; 11.34 is the 1% level.
    double chi = 0, expected = questions / 4.0;
    // With 200 questions each place expects 50. Counts of 40, 60, 50 and 50 give (100 + 100) / 50
    // = 4 and pass; 70, 50, 40 and 40 give 600 / 50 = 12 and fail. The fixed seed makes the result
    // repeatable.
    for (int c : at) chi += (c - expected) * (c - expected) / expected;
    EXPECT_LT(chi, 11.34) << at[0] << " " << at[1] << " " << at[2] << " " << at[3];
    for (int c : at) EXPECT_GT(c, 0);
}

TEST_F(SongQuiz, TheOrderWrapsToItsOwnStartAndMissingClipsArePassedOver) {
    Random::seed(3);
    SongOrder order;
    order.reset(5);
    std::vector<int> first = order.rdArray;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(order.next(), first[i]);
    EXPECT_EQ(order.next(), first[0]);
    // Wrapping replays the same order: a new shuffle at the wrap would change rdArray.
    EXPECT_EQ(order.rdArray, first);

    // Song first[2] has no clip: the question after first[1] asks first[3].
    order.qCount = 1;
    auto clip = audio::Clip::fromFloat(std::vector<float>(4410, 0.f), 44100, 1);
    SongLoader someMissing = [&](int song) { return song == first[2] ? nullptr : clip; };
    EXPECT_EQ(makeSongQuestion(order, 4, someMissing).song, first[1]);
    // The question before this one left the order at first[2], whose clip is null, so the search
    // moves on one place.
    SongQuestion q = makeSongQuestion(order, 4, someMissing);
    EXPECT_EQ(q.song, first[3]);
    EXPECT_EQ(q.clip, clip);

    // No clip anywhere: a question still comes back, silent, after one pass.
    SongQuestion none = makeSongQuestion(order, 4, [](int) { return nullptr; });
    // The loader fails for all five songs, so the search has to be bounded; waiting for a clip to
    // turn up would never end.
    EXPECT_EQ(none.clip, nullptr);
    EXPECT_GE(none.song, 0);
    EXPECT_EQ(none.options.size(), 4u);
}

TEST_F(SongQuiz, PlaybackClampsToTheClipAndNeverWrapsAround) {
    GameObject* o = GameObject::create("Player");
    auto* src = o->add<audio::AudioSource>();
    auto clip = audio::Clip::fromFloat(std::vector<float>(44100 * 4, 0.1f), 44100, 1);  // 4 s
    frames();

    // Backwards from 9 s on a 4 s clip starts at its end.
    EXPECT_TRUE(playClipAt(src, clip, 9.0, -1));
    // Exact equality holds because no frame has run since the start, so the position has not moved
    // yet.
    EXPECT_DOUBLE_EQ(src->time(), 4.0);
    EXPECT_TRUE(src->isPlaying());
    // Forwards again: pitch 1 before the position.
    EXPECT_TRUE(playClipAt(src, clip, 0, 1));
    EXPECT_FLOAT_EQ(src->pitch(), 1);
    // Twelve frames at 120 a second are 0.1 s, so the 0.05 s limit leaves room for a late start.
    frames(12);
    EXPECT_GT(src->time(), 0.05);

    // Nothing left to hear: forwards from the end, backwards from 0.
    EXPECT_FALSE(playClipAt(src, clip, 4.0, 1));
    // The source was still playing from the call before, so a refused start must also stop it, not
    // just return false.
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FALSE(playClipAt(src, clip, 12.0, 3));
    EXPECT_FALSE(playClipAt(src, clip, 0, -1));
    EXPECT_FALSE(playClipAt(src, nullptr, 0, 1));
    EXPECT_FALSE(src->isPlaying());
}

}  // namespace
}  // namespace ostrel::test
