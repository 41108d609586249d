#include "platform/math/Quat.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "platform/math/GlmConvert.h"

namespace Platform {
namespace {

// Rounding can carry a wrapped angle up to exactly 360, which must read as 0.
float WrapDegrees(double radians) {
    double degrees = std::fmod(glm::degrees(radians), 360.0);
    if (degrees < 0) {
        degrees += 360.0;
    }
    const float wrapped = static_cast<float>(degrees);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

glm::vec3 AnyPerpendicular(glm::vec3 unit) {
    glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), unit);
    if (glm::dot(axis, axis) < 1e-6f) {
        axis = glm::cross(glm::vec3(0, 1, 0), unit);
    }
    return glm::normalize(axis);
}

}  // namespace

Quat operator*(Quat a, Quat b) {
    return FromGlm(ToGlm(a) * ToGlm(b));
}

Vec3 operator*(Quat q, Vec3 v) {
    return FromGlm(ToGlm(q) * ToGlm(v));
}

Quat Quat::Euler(Vec3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Quat Quat::Euler(float x, float y, float z) {
    return AngleAxis(y, Vec3::Up()) * AngleAxis(x, Vec3::Right()) * AngleAxis(z, Vec3::Forward());
}

Vec3 Quat::EulerAngles() const {
    // Double precision so that pitches just short of straight up or down keep their yaw and roll.
    const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    const glm::dvec3 right = basis[0];
    const glm::dvec3 up = basis[1];
    const glm::dvec3 forward = basis[2];
    const double sinPitch = -forward.y;
    if (std::abs(sinPitch) > 1 - 5e-7) {
        // Facing straight up or down, yaw and roll turn about the same axis, so yaw takes it all.
        return {WrapDegrees(std::copysign(glm::half_pi<double>(), sinPitch)),
                WrapDegrees(std::atan2(-right.z, right.x)), 0};
    }
    return {WrapDegrees(std::asin(sinPitch)), WrapDegrees(std::atan2(forward.x, forward.z)),
            WrapDegrees(std::atan2(right.y, up.y))};
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unitAxis = axis.Normalized();
    if (unitAxis == Vec3::Zero()) {
        return Identity();
    }
    return FromGlm(glm::angleAxis(glm::radians(degrees), ToGlm(unitAxis)));
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 unitForward = forward.Normalized();
    if (unitForward == Vec3::Zero()) {
        return Identity();
    }
    const Vec3 right = Vec3::Cross(up.Normalized(), unitForward);
    // With up along forward every roll fits equally; pitch or turn straight from +z instead.
    if (right.Length() <= Vec3::kEpsilon) {
        return FromToRotation(Vec3::Forward(), unitForward);
    }
    const Vec3 unitRight = right.Normalized();
    const Vec3 trueUp = Vec3::Cross(unitForward, unitRight);
    // The basis columns are where +x, +y and +z end up.
    const glm::mat3 basis(ToGlm(unitRight), ToGlm(trueUp), ToGlm(unitForward));
    return FromGlm(glm::normalize(glm::quat_cast(basis)));
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = from.Normalized();
    const Vec3 b = to.Normalized();
    if (a == Vec3::Zero() || b == Vec3::Zero()) {
        return Identity();
    }
    const float cosine = Vec3::Dot(a, b);
    // Opposite directions leave the axis open; any perpendicular one makes the half turn.
    if (cosine < -1 + 1e-6f) {
        return FromGlm(glm::angleAxis(glm::pi<float>(), AnyPerpendicular(ToGlm(a))));
    }
    // Half-angle form: the quaternion (a x b, 1 + a.b) scaled to unit length.
    const Vec3 axis = Vec3::Cross(a, b);
    const float twiceCosHalf = std::sqrt(2 * (1 + cosine));
    return Quat{axis.x / twiceCosHalf, axis.y / twiceCosHalf, axis.z / twiceCosHalf,
                twiceCosHalf / 2}
        .Normalized();
}

Quat Quat::Inverse(Quat q) {
    return FromGlm(glm::inverse(ToGlm(q)));
}

Quat Quat::Normalized() const {
    return FromGlm(glm::normalize(ToGlm(*this)));
}

float Quat::Angle(Quat a, Quat b) {
    // atan2 over the relative rotation stays exact for tiny angles, where acos of the dot does not.
    const glm::quat relative = glm::conjugate(ToGlm(a)) * ToGlm(b);
    const float sinHalf = glm::length(glm::vec3(relative.x, relative.y, relative.z));
    return glm::degrees(2 * std::atan2(sinHalf, std::abs(relative.w)));
}

Quat Quat::Lerp(Quat a, Quat b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quat Quat::LerpUnclamped(Quat a, Quat b, float t) {
    const glm::quat from = ToGlm(a);
    glm::quat to = ToGlm(b);
    // q and -q are the same rotation; pick the sign that makes the shorter arc.
    if (glm::dot(from, to) < 0) {
        to = -to;
    }
    return FromGlm(glm::normalize(from * (1 - t) + to * t));
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    // glm's slerp already takes the shorter arc.
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    return FromGlm(glm::normalize(glm::slerp(ToGlm(a), ToGlm(b), clamped)));
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0 || angle <= maxDegrees) {
        return to;
    }
    return FromGlm(glm::normalize(glm::slerp(ToGlm(from), ToGlm(to), maxDegrees / angle)));
}

Vec3 Quat::Forward() const {
    return *this * Vec3::Forward();
}

Vec3 Quat::Up() const {
    return *this * Vec3::Up();
}

Vec3 Quat::Right() const {
    return *this * Vec3::Right();
}

}  // namespace Platform
