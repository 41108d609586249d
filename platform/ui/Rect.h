#pragma once

#include "platform/math/Vec2.h"

namespace Platform {

// An axis-aligned rectangle in interface units: (x, y) is the lower-left corner, +y is up.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromMinSize(Vec2 min, Vec2 size) {
        return {min.x, min.y, size.x, size.y};
    }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }

    // Half-open, so a point on the edge between two neighbours lies in exactly one of them.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Platform
