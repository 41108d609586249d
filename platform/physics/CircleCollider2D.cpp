/*
 * Keeps a circle's radius, checked before it is stored, and copies it unscaled into a shape on
 * request. A change is only stored, so it shows in the next shape asked for.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/physics/AuthoredValues.h"
#include "platform/reflection/Attributes.h"

namespace Platform {

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& t) {
    t.Name("Platform.CircleCollider2D")
        .Module("Platform")
        .Field<&CircleCollider2D::radius_>("radius", Visibility::Private, SerializeField(),
                                           Positive());
}

void CircleCollider2D::Radius(float radius) {
    RequirePositive(*this, "radius", radius);
    radius_ = radius;
}

Shape2D CircleCollider2D::Shape() const {
    Shape2D shape;
    shape.kind = Shape2D::Kind::Circle;
    shape.radius = radius_;
    return shape;
}

// The base's Awake calls this, which covers a radius that was set through the reflected field.
void CircleCollider2D::CheckShape() const {
    RequirePositive(*this, "radius", radius_);
}

}  // namespace Platform
