/*
 * Two-dimensional vector arithmetic on plain values. Operations hand back new vectors, while
 * Normalize and the compound assignments overwrite the one they are called on. Length, Normalized,
 * Distance and MoveTowards all rest on SqrLength, so they share its range: components whose
 * squares overflow a float give an infinite length.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace Platform {

// A 2D vector of floats; +x is right, +y is up.
struct Vec2 {
    // Lengths below this count as zero when normalising.
    static constexpr float kEpsilon = 1e-5f;

    float x = 0;
    float y = 0;

    static constexpr Vec2 Zero() { return {0, 0}; }
    static constexpr Vec2 One() { return {1, 1}; }
    static constexpr Vec2 Up() { return {0, 1}; }
    static constexpr Vec2 Right() { return {1, 0}; }

    // Needs no square root, which keeps it constexpr and cheap for comparing lengths.
    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }

    // A vector too short to have a direction normalises to zero.
    Vec2 Normalized() const {
        const float length = Length();
        if (length <= kEpsilon) {
            return Zero();
        }
        return {x / length, y / length};
    }
    void Normalize() { *this = Normalized(); }

    // Exact comparison with no tolerance; a vector holding NaN is unequal even to itself.
    friend constexpr bool operator==(const Vec2&, const Vec2&) = default;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float s) { return {v.x * s, v.y * s}; }
    friend constexpr Vec2 operator*(float s, Vec2 v) { return {v.x * s, v.y * s}; }
    friend constexpr Vec2 operator/(Vec2 v, float s) { return {v.x / s, v.y / s}; }

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }

    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

    // Values of t outside 0..1 carry on along the line: t = 2 lands as far beyond b as b is from
    // a.
    static constexpr Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
        return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
    }

    // Steps at most maxDelta towards target and lands exactly on it instead of overshooting.
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
        const Vec2 delta = target - current;
        const float distance = delta.Length();
        // The zero test matters when maxDelta is negative: the first test then fails even at the
        // target, and the step below would divide zero by zero.
        if (distance <= maxDelta || distance == 0) {
            return target;
        }
        // From (0, 0) towards (3, 4) with maxDelta 2 the distance is 5, so the step is 0.4 of
        // delta and ends at (1.2, 1.6).
        return current + delta * (maxDelta / distance);
    }
};

}  // namespace Platform
