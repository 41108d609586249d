/*
 * Three-dimensional vector arithmetic, plus the angle and projection helpers that rotation code
 * builds on. Methods that divide by a length, such as Normalized, Angle and Project, first test
 * for one too small to give a direction and return zero instead. Project supports ProjectOnPlane,
 * and LerpUnclamped supports Lerp. Both index operators go through one private template, so they
 * accept the same indices and fail in the same way.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Platform {

// A 3D vector of floats; +x is right, +y is up, +z is forward.
struct Vec3 {
    // Lengths below this count as zero when normalising.
    static constexpr float kEpsilon = 1e-5f;

    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Back() { return {0, 0, -1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Down() { return {0, -1, 0}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Left() { return {-1, 0, 0}; }

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }

    // A vector too short to have a direction normalises to zero.
    Vec3 Normalized() const {
        const float length = Length();
        // Returning exactly Zero is a signal callers test for: Quat::AngleAxis, LookRotation and
        // FromToRotation compare the result with Zero() and fall back to the identity rotation.
        if (length <= kEpsilon) {
            return Zero();
        }
        return {x / length, y / length, z / length};
    }
    void Normalize() { *this = Normalized(); }

    // The const form returns a copy of the component; the other returns a reference that can be
    // assigned through.
    constexpr float operator[](int index) const { return Component(*this, index); }
    constexpr float& operator[](int index) { return Component(*this, index); }

    friend constexpr bool operator==(const Vec3&, const Vec3&) = default;

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vec3 operator*(Vec3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 v) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vec3 operator/(Vec3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }

    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }

    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: Cross(Right(), Up()) is Forward(), and swapping the arguments negates the
    // result. Parallel vectors give zero.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Picks each axis separately, so the result may equal neither argument: Min of (1, 5, 0) and
    // (2, 3, 0) is (1, 3, 0). With Max it gives the corners of the box around two points.
    static constexpr Vec3 Min(Vec3 a, Vec3 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static constexpr Vec3 Max(Vec3 a, Vec3 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }

    static constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
        return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
    }

    // Steps at most maxDelta towards target and lands exactly on it instead of overshooting.
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
        const Vec3 delta = target - current;
        const float distance = delta.Length();
        // Checking for zero distance separately keeps a negative maxDelta from causing a division
        // by zero when current is already at target.
        if (distance <= maxDelta || distance == 0) {
            return target;
        }
        return current + delta * (maxDelta / distance);
    }

    // Unsigned angle in degrees, 0..180; 0 when either vector has no direction.
    static float Angle(Vec3 a, Vec3 b) {
        // One root of the product replaces two separate lengths. The limit below is therefore
        // kEpsilon squared, and it applies to the product of the lengths rather than to each one.
        const float lengths = std::sqrt(a.SqrLength() * b.SqrLength());
        if (lengths < kEpsilon * kEpsilon) {
            return 0;
        }
        // Rounding can push the ratio slightly past 1 for parallel vectors, and acos would then
        // return NaN.
        const float cosine = std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f);
        return std::acos(cosine) * (180.0f / std::numbers::pi_v<float>);
    }

    // Compares squares so that the root is taken only when v has to shrink. (3, 4, 0) limited to 2
    // has 25 > 4, so it is scaled by 2 / 5 to (1.2, 1.6, 0). A zero vector returns early and never
    // reaches the division. maxLength must not be negative, because squaring drops its sign.
    static Vec3 ClampMagnitude(Vec3 v, float maxLength) {
        const float sqrLength = v.SqrLength();
        if (sqrLength <= maxLength * maxLength) {
            return v;
        }
        return v * (maxLength / std::sqrt(sqrLength));
    }

    // The part of v along onNormal, which need not be unit length; zero for a zero normal.
    static Vec3 Project(Vec3 v, Vec3 onNormal) {
        const float sqrLength = onNormal.SqrLength();
        // kEpsilon is squared here because it is held against a squared length.
        if (sqrLength < kEpsilon * kEpsilon) {
            return Zero();
        }
        // Dividing by the squared length accounts for onNormal appearing twice, in the dot product
        // and as the direction. For v = (2, 3, 0) and onNormal = (0, 2, 0) the factor is 6 / 4 =
        // 1.5, giving (0, 3, 0).
        return onNormal * (Dot(v, onNormal) / sqrLength);
    }
    // What remains is perpendicular to planeNormal. With a zero normal Project returns zero, so v
    // comes back unchanged.
    static Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal) { return v - Project(v, planeNormal); }

private:
    // Shared by the const and mutable index operators.
    template <typename Self>
    static constexpr auto Component(Self& self, int index) -> decltype((self.x)) {
        // The doubled parentheses in decltype make the return type a reference, const or not to
        // match Self; without them it would be a plain float and the mutable operator could not
        // bind to it.
        switch (index) {
            case 0:
                return self.x;
            case 1:
                return self.y;
            case 2:
                return self.z;
            // Negative indices end up here too.
            default:
                throw std::out_of_range("Vec3 index must be 0, 1 or 2");
        }
    }
};

}  // namespace Platform
