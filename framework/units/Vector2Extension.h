#pragma once

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace VORKEngine::Extensions {

// Reordered components of a 2D vector; in the names, o stands for a 0 component. XoY puts a
// point of the ground's 2D plan onto the 3D ground plane.
class Vector2Extension {
public:
    Vector2Extension() = delete;

    static constexpr Platform::Vec2 XX(Platform::Vec2 v) { return {v.x, v.x}; }
    static constexpr Platform::Vec2 YY(Platform::Vec2 v) { return {v.y, v.y}; }
    static constexpr Platform::Vec2 XY(Platform::Vec2 v) { return {v.x, v.y}; }
    static constexpr Platform::Vec2 YX(Platform::Vec2 v) { return {v.y, v.x}; }

    static constexpr Platform::Vec3 XYo(Platform::Vec2 v) { return {v.x, v.y, 0.0F}; }
    static constexpr Platform::Vec3 XoY(Platform::Vec2 v) { return {v.x, 0.0F, v.y}; }
    static constexpr Platform::Vec3 oXY(Platform::Vec2 v) { return {0.0F, v.x, v.y}; }
    static constexpr Platform::Vec3 YXo(Platform::Vec2 v) { return {v.y, v.x, 0.0F}; }
    static constexpr Platform::Vec3 YoX(Platform::Vec2 v) { return {v.y, 0.0F, v.x}; }
    static constexpr Platform::Vec3 oYX(Platform::Vec2 v) { return {0.0F, v.y, v.x}; }
};

}  // namespace VORKEngine::Extensions
