/*
 * Picks and reorders vector components by value, leaving the argument unchanged, and declares the
 * direction helper. The letters of a name give the source components in the order of the result.
 */
#pragma once

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace VORKEngine::Extensions {

// Reordered components of a 3D vector, and the direction between two points.
class Vector3Extension {
public:
    Vector3Extension() = delete;

    // The unit vector from startPosition towards finishPosition; zero when they coincide.
    static Platform::Vec3 Direction(Platform::Vec3 startPosition, Platform::Vec3 finishPosition);

    // Two-letter forms drop the component they do not name: for (1, 2, 3), XZ gives (1, 3) and ZX
    // gives (3, 1). XZ undoes Vector2Extension::XoY.
    static constexpr Platform::Vec2 XY(Platform::Vec3 v) { return {v.x, v.y}; }
    static constexpr Platform::Vec2 XZ(Platform::Vec3 v) { return {v.x, v.z}; }
    static constexpr Platform::Vec2 YZ(Platform::Vec3 v) { return {v.y, v.z}; }
    static constexpr Platform::Vec2 YX(Platform::Vec3 v) { return {v.y, v.x}; }
    static constexpr Platform::Vec2 ZX(Platform::Vec3 v) { return {v.z, v.x}; }
    static constexpr Platform::Vec2 ZY(Platform::Vec3 v) { return {v.z, v.y}; }

    // Three-letter forms keep each component once: for (1, 2, 3), YZX gives (2, 3, 1). XYZ returns
    // the vector as it was.
    static constexpr Platform::Vec3 XYZ(Platform::Vec3 v) { return {v.x, v.y, v.z}; }
    static constexpr Platform::Vec3 XZY(Platform::Vec3 v) { return {v.x, v.z, v.y}; }
    static constexpr Platform::Vec3 YXZ(Platform::Vec3 v) { return {v.y, v.x, v.z}; }
    static constexpr Platform::Vec3 YZX(Platform::Vec3 v) { return {v.y, v.z, v.x}; }
    static constexpr Platform::Vec3 ZXY(Platform::Vec3 v) { return {v.z, v.x, v.y}; }
    static constexpr Platform::Vec3 ZYX(Platform::Vec3 v) { return {v.z, v.y, v.x}; }
};

}  // namespace VORKEngine::Extensions
