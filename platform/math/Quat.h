#pragma once

#include "platform/math/Vec3.h"

namespace Platform {

// A rotation as a unit quaternion. Angles are in degrees; rotations are right-handed about
// their axis, so a positive turn about Up takes Forward towards Right.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quat Identity() { return {0, 0, 0, 1}; }

    // Rotates about z first, then x, then y: roll, then pitch, then yaw.
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z);
    // Degrees in [0, 360) that Euler turns back into this rotation.
    Vec3 EulerAngles() const;

    static Quat AngleAxis(float degrees, Vec3 axis);
    // The rotation taking +z to forward with +y as close to up as possible.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    static Quat FromToRotation(Vec3 from, Vec3 to);

    static Quat Inverse(Quat q);
    Quat Normalized() const;

    static constexpr float Dot(Quat a, Quat b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Degrees between the two rotations, 0..180.
    static float Angle(Quat a, Quat b);

    // Normalised linear interpolation along the shorter path.
    static Quat Lerp(Quat a, Quat b, float t);
    static Quat LerpUnclamped(Quat a, Quat b, float t);
    // Constant angular speed along the shorter path; t is clamped to [0, 1].
    static Quat Slerp(Quat a, Quat b, float t);
    // Turns at most maxDegrees from from towards to, never past it.
    static Quat RotateTowards(Quat from, Quat to, float maxDegrees);

    Vec3 Forward() const;
    Vec3 Up() const;
    Vec3 Right() const;

    friend constexpr bool operator==(const Quat&, const Quat&) = default;
};

// (a * b) applied to v is a applied to (b applied to v).
Quat operator*(Quat a, Quat b);
Vec3 operator*(Quat q, Vec3 v);

}  // namespace Platform
