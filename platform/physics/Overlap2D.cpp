/*
 * Places 2D colliders in the world's x-y plane and tests two placed shapes for overlap. Place
 * turns a collider's offset, rotation and scale into a centre, unit axes and sizes; Overlap then
 * picks a test by the two kinds and works on those values alone, so one placement can serve many
 * tests.
 */
#include "platform/physics/Overlap2D.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"

namespace Platform {
namespace {

bool BoxesOverlap(const PlacedShape2D& a, const PlacedShape2D& b) {
    const Vec2 offset = b.centre - a.centre;
    // Separating axes: the four box axes.
    for (const Vec2 axis : {a.axisX, a.axisY, b.axisX, b.axisY}) {
        // Half the length of the box's shadow on the axis. A box with half sizes 1 and 1 turned by
        // 45 degrees reaches about 1.41 along x.
        const float reachA = a.halfSize.x * std::abs(Vec2::Dot(a.axisX, axis)) +
                             a.halfSize.y * std::abs(Vec2::Dot(a.axisY, axis));
        const float reachB = b.halfSize.x * std::abs(Vec2::Dot(b.axisX, axis)) +
                             b.halfSize.y * std::abs(Vec2::Dot(b.axisY, axis));
        // Strictly greater, so boxes with half width 0.5 whose centres are 1 apart still overlap.
        if (std::abs(Vec2::Dot(offset, axis)) > reachA + reachB) {
            return false;
        }
    }
    return true;
}

bool CircleBoxOverlap(const PlacedShape2D& circle, const PlacedShape2D& box) {
    const Vec2 offset = circle.centre - box.centre;
    // Clamping in the box's own axes gives its nearest point; a circle centre inside the box is
    // its own nearest point, at distance zero.
    const float x = std::clamp(Vec2::Dot(offset, box.axisX), -box.halfSize.x, box.halfSize.x);
    const float y = std::clamp(Vec2::Dot(offset, box.axisY), -box.halfSize.y, box.halfSize.y);
    const Vec2 closest = box.centre + box.axisX * x + box.axisY * y;
    return (circle.centre - closest).SqrLength() <= circle.radius * circle.radius;
}

}  // namespace

PlacedShape2D Place(const Collider2D& collider) {
    const Transform& t = collider.GetTransform();
    const Shape2D shape = collider.Shape();
    const Vec3 centre = t.TransformPoint({collider.Offset().x, collider.Offset().y, 0.0F});
    const Vec3 scale = t.LossyScale();
    PlacedShape2D placed;
    placed.kind = shape.kind;
    placed.centre = {centre.x, centre.y};
    const Vec3 right = t.Rotation() * Vec3::Right();
    const Vec2 axis = Vec2{right.x, right.y}.Normalized();
    // With no direction left in the plane, the default axes stay.
    if (axis.SqrLength() > 0.0F) {
        placed.axisX = axis;
        placed.axisY = {-axis.y, axis.x};
    }
    // Mirroring gives a negative scale, but sizes must stay positive.
    placed.halfSize = {shape.halfSize.x * std::abs(scale.x), shape.halfSize.y * std::abs(scale.y)};
    // A circle stays a circle under uneven scale: radius 1 at scale (2, 3) becomes 3.
    placed.radius = shape.radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return placed;
}

bool Overlap(const PlacedShape2D& a, const PlacedShape2D& b) {
    const bool aCircle = a.kind == Shape2D::Kind::Circle;
    const bool bCircle = b.kind == Shape2D::Kind::Circle;
    if (aCircle && bCircle) {
        const float reach = a.radius + b.radius;
        return (a.centre - b.centre).SqrLength() <= reach * reach;
    }
    if (aCircle) {
        return CircleBoxOverlap(a, b);
    }
    if (bCircle) {
        return CircleBoxOverlap(b, a);
    }
    return BoxesOverlap(a, b);
}

}  // namespace Platform
