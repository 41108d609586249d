/*
 * Keeps a box's size and turns it into a shape on request. A new size is checked before it is
 * stored and then reported to the base, so a rejected one leaves the collider unchanged.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/AuthoredValues.h"
#include "platform/reflection/Attributes.h"

namespace Platform {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    t.Name("Platform.BoxCollider")
        .Module("Platform")
        .Field<&BoxCollider::size_>("size", Visibility::Private, SerializeField(), Positive());
}

void BoxCollider::Size(Vec3 size) {
    RequirePositive(*this, "size", size);
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    // Measured from the centre: size (2, 1, 4) gives (1, 0.5, 2).
    shape.halfExtents = size_ * 0.5F;
    return shape;
}

void BoxCollider::CheckShape() const {
    RequirePositive(*this, "size", size_);
}

}  // namespace Platform
