/*
 * Keeps a capsule's radius, height and axis, and copies them unscaled into a shape on request. The
 * setters check, store and then report the change, in that order, so a rejected value never
 * reaches the stored shape. The three values are checked one by one, not against each other.
 */
#include "platform/physics/CapsuleCollider.h"

#include <string>

#include "platform/physics/AuthoredValues.h"
#include "platform/reflection/Attributes.h"

namespace Platform {
namespace {

// The axis is later used as an index into the scale vector, so a value outside 0 to 2 must be
// stopped here.
void RequireAxis(const SceneComponent& component, int32_t direction) {
    if (direction < CapsuleCollider::kAxisX || direction > CapsuleCollider::kAxisZ) {
        RejectValue(component,
                    "direction must be 0 (x), 1 (y) or 2 (z), got " + std::to_string(direction));
    }
}

}  // namespace

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& t) {
    t.Name("Platform.CapsuleCollider")
        .Module("Platform")
        .Field<&CapsuleCollider::radius_>("radius", Visibility::Private, SerializeField(),
                                          Positive())
        .Field<&CapsuleCollider::height_>("height", Visibility::Private, SerializeField(),
                                          Positive())
        .Field<&CapsuleCollider::direction_>("direction", Visibility::Private, SerializeField(),
                                             Within(0, 2));
}

void CapsuleCollider::Radius(float radius) {
    RequirePositive(*this, "radius", radius);
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::Height(float height) {
    RequirePositive(*this, "height", height);
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::Direction(int32_t direction) {
    RequireAxis(*this, direction);
    direction_ = direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.radius = radius_;
    // Still tip to tip, caps included; the geometry code takes them off after scaling, since
    // radius and height can scale differently.
    shape.height = height_;
    shape.axis = direction_;
    return shape;
}

void CapsuleCollider::CheckShape() const {
    RequirePositive(*this, "radius", radius_);
    RequirePositive(*this, "height", height_);
    RequireAxis(*this, direction_);
}

}  // namespace Platform
