/*
 * Keeps two independent clocks in file-level state. Each advance of the frame clock stores one
 * step, raw and scaled, which the getters report until the next. Calendar time is a live or frozen
 * base plus an offset.
 */
#include "platform/engine/clock.h"

namespace ostrel {
namespace {
struct Clock {
    double time = 0, unscaled = 0;
    float dt = 0, unscaledDt = 0;
    float scale = 1;
    int64_t frames = 0;
    int targetFps = 60;
} g_clock;

bool g_frozen = false;
WallClock::TimePoint g_frozenAt{};
std::chrono::duration<double> g_offset{0};
}  // namespace

double Time::time() { return g_clock.time; }
double Time::unscaledTime() { return g_clock.unscaled; }
float Time::deltaTime() { return g_clock.dt; }
float Time::unscaledDeltaTime() { return g_clock.unscaledDt; }
float Time::fixedDeltaTime() { return 0.02f; }
float Time::timeScale() { return g_clock.scale; }
void Time::setTimeScale(float s) { g_clock.scale = s < 0 ? 0 : s; }
int64_t Time::frameCount() { return g_clock.frames; }
int Time::targetFrameRate() { return g_clock.targetFps; }
void Time::setTargetFrameRate(int fps) { g_clock.targetFps = fps; }

// A 0.1 s step at scale 0.5 adds 0.1 unscaled and 0.05 scaled; totals sum in double, apart from
// the float rounding of dt.
void Time::advance(double unscaledDt) {
    g_clock.unscaledDt = static_cast<float>(unscaledDt);
    g_clock.dt = static_cast<float>(unscaledDt * g_clock.scale);
    g_clock.unscaled += unscaledDt;
    g_clock.time += unscaledDt * g_clock.scale;
    ++g_clock.frames;
}

// Also returns the time scale to 1 and the target rate to 60.
void Time::reset() { g_clock = Clock{}; }

WallClock::TimePoint WallClock::now() {
    auto base = g_frozen ? g_frozenAt : std::chrono::system_clock::now();
    return base + std::chrono::duration_cast<std::chrono::system_clock::duration>(g_offset);
}
void WallClock::freezeAt(TimePoint t) {
    g_frozen = true;
    g_frozenAt = t;
    g_offset = std::chrono::duration<double>(0);
}
// The offset stays, so seconds advanced while frozen still shift the live clock.
void WallClock::unfreeze() { g_frozen = false; }
void WallClock::advance(double seconds) { g_offset += std::chrono::duration<double>(seconds); }
bool WallClock::frozen() { return g_frozen; }

}  // namespace ostrel
