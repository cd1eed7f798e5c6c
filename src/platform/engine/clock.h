// The engine clock (scaled game time, frame time, fixed step) and the wall
// clock (calendar time, movable by tests and the harness).
#pragma once
#include <chrono>
#include <cstdint>

namespace ostrel {

struct Time {
    static double time();              // scaled seconds since start; stands still at time scale 0
    static double unscaledTime();      // seconds since start, ignoring the time scale
    static float deltaTime();          // scaled seconds of the current frame
    static float unscaledDeltaTime();
    static float fixedDeltaTime();     // 0.02 s physics step
    static float timeScale();
    static void setTimeScale(float s);
    static int64_t frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);

    // Called by the engine loop only.
    static void advance(double unscaledDt);
    static void reset();
};

// Calendar time. The app reads the system clock; headless runs and tests
// freeze it at a chosen moment and move it explicitly.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint now();
    static void freezeAt(TimePoint t);  // from now on time moves only by advance()
    static void unfreeze();
    static void advance(double seconds);
    static bool frozen();
};

}  // namespace ostrel
