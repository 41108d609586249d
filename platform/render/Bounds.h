#pragma once

#include "platform/math/Vec3.h"

namespace Platform {

// An axis-aligned box, as the corners with the smallest and largest coordinates.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5F; }
    // Half the size along each axis.
    Vec3 Extents() const { return (max - min) * 0.5F; }
};

}  // namespace Platform
