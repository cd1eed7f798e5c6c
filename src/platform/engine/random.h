// The shared random generator. Unseeded in the app; the harness seeds it.
#pragma once
#include <cstdint>

namespace ostrel {

struct Random {
    static void seed(uint64_t s);
    static void seedFromDevice();
    static int range(int a, int b);        // integer in [a, b), b excluded; a when b <= a
    static float range(float a, float b);  // float in [a, b], both ends included
    static float value();                  // float in [0, 1]
};

}  // namespace ostrel
