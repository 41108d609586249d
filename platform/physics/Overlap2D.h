#pragma once

#include "platform/math/Vec2.h"
#include "platform/physics/Collider2D.h"

namespace Platform {

// A 2D collider placed in the world's x-y plane.
struct PlacedShape2D {
    Shape2D::Kind kind = Shape2D::Kind::Box;
    Vec2 centre;
    // The box's own axes, of unit length.
    Vec2 axisX{1.0F, 0.0F};
    Vec2 axisY{0.0F, 1.0F};
    Vec2 halfSize;
    float radius = 0.0F;
};

PlacedShape2D Place(const Collider2D& collider);
// Touching edges count as overlapping.
bool Overlap(const PlacedShape2D& a, const PlacedShape2D& b);

}  // namespace Platform
