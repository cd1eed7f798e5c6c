// Headless audio at 44100 Hz mono, driven by a test-stepped engine clock,
// with every mixed sample kept.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio.h"
#include "platform/engine/engine.h"

namespace ostrel::audio::testing {

constexpr int kRate = 44100;
constexpr double kFrame = 1.0 / 120;

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::get().reset();
        Time::setTimeScale(1);
        Mixer& m = Mixer::get();
        m.reset();
        m.setFormat(kRate, 1);
        m.driveByClock(true);
        m.setCapture(true);
    }
    void TearDown() override {
        World::get().reset();
        Time::setTimeScale(1);
        Mixer::get().setCapture(false);
        Mixer::get().reset();
    }
    // Runs engine frames and returns what the mixer produced meanwhile.
    std::vector<float> run(int frames) {
        for (int i = 0; i < frames; ++i) World::get().step(kFrame);
        return Mixer::get().takeCaptured();
    }
    AudioSource* source(std::shared_ptr<const Clip> clip) {
        auto* s = GameObject::create("Speaker")->add<AudioSource>();
        s->setClip(std::move(clip));
        return s;
    }
    static int ramp() { return Mixer::get().rampFrames(); }
};

// A mono clip whose every frame has a different value.
inline std::shared_ptr<Clip> distinctClip(int frames, int rate = kRate) {
    std::vector<int16_t> pcm(frames);
    for (int i = 0; i < frames; ++i) pcm[i] = static_cast<int16_t>((i * 7919) % 40000 - 20000);
    return Clip::fromPcm16(std::move(pcm), rate, 1, "distinct");
}

inline std::shared_ptr<Clip> constantClip(float value, int frames) {
    return Clip::fromFloat(std::vector<float>(frames, value), kRate, 1, "dc");
}

}  // namespace ostrel::audio::testing
