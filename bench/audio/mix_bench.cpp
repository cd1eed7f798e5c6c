// Cost of mixing three songs for one second of stereo output, pulled in
// device-sized blocks: one at its own pace, one backward, one faster and
// resampled from another rate.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/audio/audio.h"
#include "platform/engine/engine.h"

namespace {
using namespace ostrel;
using namespace ostrel::audio;

// Synthesises stereo sine clips and times the mixer playing them. The world, the three looping
// sources and the output buffer are built once, outside the timed loop, so an iteration pays only
// for pulling blocks. Mixer and world are shared global state, so both are reset after the run,
// while nothing rewinds the sources between iterations.
std::shared_ptr<Clip> song(int rate, float base, int seconds) {
    std::vector<float> s(static_cast<size_t>(rate) * seconds * 2);
    for (size_t i = 0; i < s.size() / 2; ++i) {
        float t = static_cast<float>(i) / rate;
        s[2 * i] = 0.3f * std::sin(6.2831853f * base * t);
        s[2 * i + 1] = 0.3f * std::sin(6.2831853f * base * 1.5f * t);
    }
    return Clip::fromFloat(s, rate, 2);
}

void BM_MixThreeSongsOneSecond(benchmark::State& state) {
    Mixer& m = Mixer::get();
    m.reset();
    m.setFormat(48000, 2);
    GameObject* o = GameObject::create("Songs");
    struct Setup {
        int rate;
        float pitch;
    } songs[] = {{44100, 1.0f}, {44100, -1.0f}, {32000, 1.5f}};
    for (auto& s : songs) {
        auto* src = o->add<AudioSource>();
        src->setClip(song(s.rate, 220 * s.pitch + 440, 30));
        src->setLoop(true);
        src->setPitch(s.pitch);
        // Halfway into the 30 second clip, so the backward song has samples behind it and the
        // others have samples ahead.
        src->setTime(15);
        src->play();
    }
    const int block = 512;
    std::vector<float> out(block * 2);
    for (auto _ : state) {
        // Rounds up to whole blocks: done runs from 0 to 47616 in steps of 512, which is 94 calls.
        for (int done = 0; done < 48000; done += block) m.mix(out.data(), block);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 48000);
    World::get().reset();
    m.reset();
}
BENCHMARK(BM_MixThreeSongsOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace
