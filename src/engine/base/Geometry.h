// Points, sizes and colours.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Record.h"

namespace Tarvelo {

// The member names are the JSON keys: {"x":1,"y":2} reads into it, and renaming a member changes
// the format.
struct Vec2 {
    float x = 0;
    float y = 0;
    RECORD(x, y)

    float Length() const { return std::sqrt(x * x + y * y); }
    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// `t` is clamped to 0..1.
template <class T>
T Lerp(T from, T to, float t) {
    // From 2 to 6, a `t` of 0.25 gives 3 and a `t` of 1.5 gives 6.
    return from + (to - from) * Clamp01(t);
}

// A step of at most `step` that never overshoots.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    // The first branch also catches zero distance with zero step, which would divide by zero. From
    // (0, 0) to (3, 4) with step 1 the factor is 0.2 and the result (0.6, 0.8).
    return distance <= step ? to : from + (to - from) * (step / distance);
}

// Upright, with y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Centre() const { return (min + max) / 2; }
    Vec2 Size() const { return max - min; }
    // All four edges count as inside, so a point on the border of two touching rectangles is in
    // both.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// Channels run from 0 to 1; drawing clamps them.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Alpha keeps its default of 1. A byte of 51 becomes 0.2.
    static constexpr Color FromBytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }
    bool operator==(const Color&) const = default;
};

}  // namespace Tarvelo
