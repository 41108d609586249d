/*
 * Gives the collider base a sphere's shape, with the radius checked both when it is set and when
 * CheckShape runs.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/AuthoredValues.h"
#include "platform/reflection/Attributes.h"

namespace Platform {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
    t.Name("Platform.SphereCollider")
        .Module("Platform")
        .Field<&SphereCollider::radius_>("radius", Visibility::Private, SerializeField(),
                                         Positive());
}

void SphereCollider::Radius(float radius) {
    // The check precedes the assignment, and ShapeChanged follows it so that the new radius is
    // already in place when it runs.
    RequirePositive(*this, "radius", radius);
    radius_ = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.radius = radius_;
    return shape;
}

void SphereCollider::CheckShape() const {
    RequirePositive(*this, "radius", radius_);
}

}  // namespace Platform
