#pragma once

#include <cstdint>

#include "platform/math/Vec3.h"

namespace Platform {

// A collider's shape in its object's unscaled local space, around the collider's centre.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    // Box only.
    Vec3 halfExtents;
    // Sphere and capsule.
    float radius = 0.0F;
    // Capsule only: tip to tip along the axis (0 x, 1 y, 2 z).
    float height = 0.0F;
    int32_t axis = 1;
};

}  // namespace Platform
