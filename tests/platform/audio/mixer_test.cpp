// The mixer: loud mixes stay in range, no step in the output when sources
// start, stop, pause, jump or die, one-shots, and clips at other rates.
#include <algorithm>
#include <cmath>

#include "audio_fixture.h"

namespace ostrel::audio::testing {
namespace {

float largestStep(const std::vector<float>& out) {
    float worst = 0;
    for (size_t k = 1; k < out.size(); ++k) worst = std::max(worst, std::fabs(out[k] - out[k - 1]));
    return worst;
}

TEST_F(AudioTest, ManyLoudSourcesStayInRange) {
    // Full-scale square waves in phase: their plain sum would reach 8.
    std::vector<float> square(kRate);
    for (int i = 0; i < kRate; ++i) square[i] = (i / 50) % 2 ? 1.0f : -1.0f;
    auto clip = Clip::fromFloat(square, kRate, 1);
    for (int i = 0; i < 8; ++i) {
        auto* s = source(clip);
        s->setLoop(true);
        s->play();
    }
    auto out = run(120);
    float peak = 0;
    for (float x : out) {
        ASSERT_TRUE(std::isfinite(x));
        ASSERT_LE(std::fabs(x), 1.0f);
        peak = std::max(peak, std::fabs(x));
    }
    EXPECT_GT(peak, 0.9f);  // limited, not silenced
}

TEST_F(AudioTest, StartsStopsPausesAndJumpsDoNotClick) {
    // On a constant clip any cut would be a step of 0.8 in the output; the
    // ramps keep every step to one ramp increment.
    auto clip = constantClip(0.8f, kRate * 2);
    const float level = clip->sample(0, 0);
    AudioSource* s = source(clip);
    const float allowed = level / ramp() + 1e-4f;
    std::vector<float> all;
    auto add = [&](int frames) {
        auto out = run(frames);
        all.insert(all.end(), out.begin(), out.end());
    };
    s->play();
    add(3);
    s->pause();
    add(3);
    s->unPause();
    add(3);
    s->setTime(1.5);
    add(3);
    s->play();  // restart
    add(3);
    s->stop();
    add(3);
    s->play();
    add(3);
    Mixer::get().setPaused(true);
    add(3);
    Mixer::get().setPaused(false);
    add(3);
    destroy(&s->gameObject());
    add(3);
    EXPECT_LE(largestStep(all), allowed);
    EXPECT_FLOAT_EQ(*std::max_element(all.begin(), all.end()), level);
    EXPECT_EQ(all.back(), 0.0f);
    EXPECT_EQ(Mixer::get().soundingVoices(), 0u);
}

TEST_F(AudioTest, AOneShotPlaysOverTheSourceAndStopsWithIt) {
    AudioSource* s = source(constantClip(0.25f, kRate));
    s->play();
    s->playOneShot(constantClip(0.5f, kRate), 0.5f);
    auto out = run(2);
    EXPECT_FLOAT_EQ(out.back(), 0.5f);  // 0.25 + 0.5 * 0.5
    EXPECT_FALSE(s->time() > 0.02);
    s->stop();
    out = run(2);
    EXPECT_EQ(out.back(), 0.0f);
    EXPECT_EQ(Mixer::get().soundingVoices(), 0u);
}

TEST_F(AudioTest, OneShotsEndOnTheirOwnWithoutTouchingTheSource) {
    AudioSource* s = source(distinctClip(kRate));
    s->playOneShot(constantClip(0.5f, 441));
    EXPECT_FALSE(s->isPlaying());
    run(3);
    EXPECT_EQ(Mixer::get().soundingVoices(), 0u);
    EXPECT_EQ(s->time(), 0.0);
}

TEST_F(AudioTest, AClipAtAnotherRateKeepsItsDuration) {
    AudioSource* s = source(distinctClip(22050, 22050));  // one second at half the output rate
    s->play();
    run(119);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 119.0 / 120, 1.0 / kRate);  // up to a part of a frame owed
    run(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, StereoOutputCarriesEachChannel) {
    Mixer::get().setFormat(kRate, 2);
    std::vector<float> lr;
    for (int i = 0; i < 1000; ++i) {
        lr.push_back(0.25f);
        lr.push_back(-0.5f);
    }
    AudioSource* s = source(Clip::fromFloat(lr, kRate, 2));
    s->play();
    auto out = run(1);
    ASSERT_EQ(out.size() % 2, 0u);
    EXPECT_EQ(out[2 * 300], 0.25f);
    EXPECT_EQ(out[2 * 300 + 1], -0.5f);
}

TEST_F(AudioTest, HeadlessFramesMixTheirUnscaledSeconds) {
    auto out = run(120);
    EXPECT_EQ(out.size(), size_t(kRate));  // one second, fractions carried between frames
}

TEST_F(AudioTest, VibrateGoesToTheInstalledHandler) {
    int pulses = 0;
    setVibrateHandler([&] { ++pulses; });
    vibrate();
    setVibrateHandler(nullptr);
    vibrate();  // logged only
    EXPECT_EQ(pulses, 1);
}

}  // namespace
}  // namespace ostrel::audio::testing
