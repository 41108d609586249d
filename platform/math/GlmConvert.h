#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

// Crossing between our value types and glm's; only the math sources see glm.
namespace Platform {

inline glm::vec3 ToGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromGlm(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

// glm's quaternion constructor takes w first.
inline glm::quat ToGlm(Quat q) {
    return glm::quat(q.w, q.x, q.y, q.z);
}
inline Quat FromGlm(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

}  // namespace Platform
