// Small value types shared by the engine and the modules above it.
#pragma once
#include <cmath>
#include <cstdint>

namespace ostrel {

struct Vec2 {
    float x = 0, y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Compares exactly, with no tolerance: results that differ by rounding are unequal, and a NaN
    // is unequal even to itself.
    bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
    Vec2 xy() const { return {x, y}; }
};

// Colour with float channels in [0, 1].
struct Color {
    // A colour left at its defaults is opaque white.
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static Color rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        // Dividing by 255 maps the full byte range onto [0, 1]: 0 gives 0, 51 gives 0.2 and 255
        // gives exactly 1.
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
};

// Multiply degrees by this before calling std::sin or std::cos: 90 becomes about 1.5708.
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

}  // namespace ostrel
