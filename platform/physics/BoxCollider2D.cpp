/*
 * Keeps a rectangle's size and builds its shape from it on each request. The setter checks both
 * axes before storing either, so a size with one bad axis changes nothing.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/physics/AuthoredValues.h"
#include "platform/reflection/Attributes.h"

namespace Platform {

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
    t.Name("Platform.BoxCollider2D")
        .Module("Platform")
        .Field<&BoxCollider2D::size_>("size", Visibility::Private, SerializeField(), Positive());
}

void BoxCollider2D::Size(Vec2 size) {
    RequirePositive(*this, "size.x", size.x);
    RequirePositive(*this, "size.y", size.y);
    // Nothing is notified here; the next call of Shape() reads the new size.
    size_ = size;
}

Shape2D BoxCollider2D::Shape() const {
    Shape2D shape;
    shape.kind = Shape2D::Kind::Box;
    shape.halfSize = size_ * 0.5F;
    return shape;
}

void BoxCollider2D::CheckShape() const {
    RequirePositive(*this, "size.x", size_.x);
    RequirePositive(*this, "size.y", size_.y);
}

}  // namespace Platform
