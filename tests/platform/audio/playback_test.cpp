// Sources: backward and fast play, exact time positions, pause and stop,
// and the audio clock following consumed samples rather than game time.
#include <cmath>

#include "audio_fixture.h"

namespace ostrel::audio::testing {
namespace {

TEST_F(AudioTest, PitchMinusOneFromTheEndYieldsTheSamplesInReverse) {
    const int n = 4410;  // 0.1 s: twelve frames of 1/120 s exactly
    auto clip = distinctClip(n);
    AudioSource* s = source(clip);
    s->setPitch(-1);
    s->setTime(clip->length());
    s->play();

    auto out = run(6);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.05, 1e-9);
    auto rest = run(7);
    out.insert(out.end(), rest.begin(), rest.end());
    ASSERT_GE(out.size(), size_t(n));
    for (int k = 0; k < n; ++k) {
        float want = clip->sample(n - 1 - k, 0);
        if (k < ramp())
            ASSERT_LE(std::fabs(out[k]), std::fabs(want) + 1e-6f) << k;  // fading in
        else
            ASSERT_EQ(out[k], want) << k;
    }
    for (size_t k = n; k < out.size(); ++k) ASSERT_EQ(out[k], 0.0f) << k;
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0);
}

TEST_F(AudioTest, PitchThreeEndsInAThirdOfTheLength) {
    const int n = 52920;  // 1.2 s, so it should take 0.4 s = 48 frames
    auto clip = distinctClip(n);
    AudioSource* s = source(clip);
    s->setPitch(3);
    s->play();
    auto out = run(47);
    EXPECT_TRUE(s->isPlaying());
    for (int k = ramp(); k < 17000; k += 97) ASSERT_EQ(out[k], clip->sample(3 * k, 0)) << k;
    run(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PlayingBackwardFromTheStartBeginsAtTheEnd) {
    auto clip = distinctClip(4410);
    AudioSource* s = source(clip);
    s->setPitch(-1);
    s->play();  // time is 0: nothing lies behind it
    auto out = run(1);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(out[ramp() + 5], clip->sample(4410 - 1 - ramp() - 5, 0));
}

TEST_F(AudioTest, TimePositionsReadBackExactly) {
    auto clip = distinctClip(kRate * 3);
    AudioSource* s = source(clip);
    for (double t : {0.0, 0.1, 1.0 / 3, 0.123456789, 2.9999, 3.0}) {
        s->setTime(t);
        EXPECT_EQ(s->time(), t);
    }
    s->setTime(7.5);
    EXPECT_EQ(s->time(), 3.0);  // clamped to the length
    s->setTime(-1);
    EXPECT_EQ(s->time(), 0.0);

    // While playing, too; then it moves on by exactly the samples consumed.
    s->play();
    run(1);
    s->setTime(1.0 / 3);
    EXPECT_EQ(s->time(), 1.0 / 3);
    auto out = run(1);
    EXPECT_NEAR(s->time(), 1.0 / 3 + double(out.size()) / kRate, 1e-12);
}

TEST_F(AudioTest, TimeFollowsConsumedAudioNotTheTimeScale) {
    AudioSource* s = source(distinctClip(kRate * 2));
    s->play();
    Time::setTimeScale(0);
    run(60);
    EXPECT_NEAR(s->time(), 0.5, 1e-9);

    // Only pausing the whole mixer holds it (after its short fade).
    Mixer::get().setPaused(true);
    run(2);
    double held = s->time();
    auto out = run(30);
    EXPECT_EQ(s->time(), held);
    for (float x : out) ASSERT_EQ(x, 0.0f);
    Mixer::get().setPaused(false);
    run(12);
    EXPECT_NEAR(s->time(), held + 0.1, 1e-9);
}

TEST_F(AudioTest, PauseKeepsTheTimeAndStopRewinds) {
    AudioSource* s = source(distinctClip(kRate * 2));
    s->play();
    run(12);
    s->pause();
    EXPECT_FALSE(s->isPlaying());
    double at = s->time();
    EXPECT_NEAR(at, 0.1, 1e-9);
    run(12);
    EXPECT_EQ(s->time(), at);
    s->unPause();
    EXPECT_TRUE(s->isPlaying());
    run(12);
    EXPECT_NEAR(s->time(), 0.2, 1e-9);

    s->pause();
    s->play();  // play goes on from a pause
    EXPECT_NEAR(s->time(), 0.2, 1e-9);
    s->play();  // and restarts a playing source
    EXPECT_EQ(s->time(), 0.0);

    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0);
    s->unPause();  // not paused: nothing
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PitchZeroHoldsThePlaceWhileStillPlaying) {
    AudioSource* s = source(distinctClip(kRate));
    s->play();
    run(12);
    s->setPitch(0);
    run(1);  // the pitch glides down within the frame
    double held = s->time();
    run(12);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), held);
    EXPECT_NEAR(held, 0.1, 0.01);
}

TEST_F(AudioTest, ALoopWrapsInBothDirections) {
    AudioSource* s = source(distinctClip(4410));
    s->setLoop(true);
    s->play();
    run(18);  // 1.5 lengths
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.05, 1e-9);
    s->setPitch(-1);
    // The glide from 1 to -1 nets no movement over its two ramps; after it
    // the source runs backward past the start and wraps to the end.
    auto out = run(14);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.05 - double(out.size() - 2 * ramp()) / kRate + 0.1, 2.0 / kRate);
}

TEST_F(AudioTest, ARunOutClipStopsAndRewinds) {
    AudioSource* s = source(distinctClip(4410));
    s->play();
    run(13);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0);
    s->play();
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, HidingTheObjectStopsItsSource) {
    AudioSource* s = source(distinctClip(kRate));
    s->play();
    run(2);
    s->gameObject().setActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0);
}

TEST_F(AudioTest, ACloneTakesTheSettingsButNotThePlayback) {
    AudioSource* s = source(distinctClip(kRate));
    s->setPitch(-2);
    s->setVolume(0.5f);
    s->setLoop(true);
    s->play();
    run(1);
    auto* copy = s->gameObject().clone()->get<AudioSource>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->clip(), s->clip());
    EXPECT_EQ(copy->pitch(), -2.0f);
    EXPECT_EQ(copy->volume(), 0.5f);
    EXPECT_TRUE(copy->loop());
    EXPECT_FALSE(copy->isPlaying());
}

TEST_F(AudioTest, PitchAndVolumeAreKeptInRange) {
    AudioSource* s = source(distinctClip(100));
    s->setPitch(5);
    EXPECT_EQ(s->pitch(), 3.0f);
    s->setPitch(-9);
    EXPECT_EQ(s->pitch(), -3.0f);
    s->setVolume(2);
    EXPECT_EQ(s->volume(), 1.0f);
    s->setVolume(NAN);
    EXPECT_EQ(s->volume(), 0.0f);
}

TEST_F(AudioTest, ASourceWithoutAClipIsSilentAndSafe) {
    AudioSource* s = source(nullptr);
    s->play();
    s->setTime(3);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0);
    s->playOneShot(nullptr);
    for (float x : run(2)) ASSERT_EQ(x, 0.0f);
}

TEST_F(AudioTest, PlayOnAwakeStartsWithTheComponent) {
    auto* o = GameObject::create("Music");
    auto* s = o->add<AudioSource>();
    s->setClip(distinctClip(kRate));
    s->playOnAwake = true;
    run(1);
    EXPECT_TRUE(s->isPlaying());
    o->setActive(false);
    EXPECT_FALSE(s->isPlaying());
    o->setActive(true);
    EXPECT_TRUE(s->isPlaying());
}

// Uncaptured headless frames make no samples, yet every source moves on to
// the same position, to the last bit, as when the sound is made.
TEST_F(AudioTest, UnheardFramesMoveSourcesExactlyAsMixedOnes) {
    auto play = [this](bool captured) {
        World::get().reset();
        Mixer::get().reset();
        Mixer::get().setCapture(captured);
        AudioSource* looped = source(distinctClip(4410));
        AudioSource* once = source(distinctClip(9000, 22050));
        AudioSource* odd = source(distinctClip(48000, 48000));  // a step that rounds
        odd->setLoop(true);
        odd->play();
        looped->setLoop(true);
        looped->play();
        once->setPitch(1.5f);
        once->play();
        std::vector<double> times;
        for (int f = 0; f < 150; ++f) {
            if (f == 10) looped->setPitch(-1);   // glides through zero
            if (f == 25) looped->setTime(0.02);
            if (f == 30) Mixer::get().setPaused(true);
            if (f == 33) Mixer::get().setPaused(false);
            if (f == 40) once->setPitch(3);
            run(1);
            times.push_back(looped->time());
            times.push_back(once->time());
            times.push_back(odd->time());
        }
        return times;
    };
    std::vector<double> heard = play(true), unheard = play(false);
    ASSERT_EQ(heard.size(), unheard.size());
    for (size_t i = 0; i < heard.size(); ++i) EXPECT_EQ(heard[i], unheard[i]) << "reading " << i;
}

}  // namespace
}  // namespace ostrel::audio::testing
