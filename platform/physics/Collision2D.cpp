/*
 * Carries what one receiver is told about a 2D contact, with room for a single contact point.
 * Until SetContact has been called the object counts zero points, whatever contact_ holds.
 */
#include "platform/physics/Collision2D.h"

#include "platform/core/Errors.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

Collision2D::Collision2D(class Collider2D& other, Vec2 relativeVelocity)
    : collider_(other),
      rigidbody_(other.AttachedRigidbody()),
      relativeVelocity_(relativeVelocity) {}

Collider2D* Collision2D::Collider() const {
    return collider_.Get();
}

Rigidbody2D* Collision2D::Rigidbody() const {
    return rigidbody_.Get();
}

SceneObject* Collision2D::GetSceneObject() const {
    if (class Rigidbody2D* body = rigidbody_.Get()) {
        return &body->GetSceneObject();
    }
    if (class Collider2D* collider = collider_.Get()) {
        return &collider->GetSceneObject();
    }
    return nullptr;
}

const ContactPoint2D& Collision2D::GetContact(int32_t index) const {
    // Index 0 is the one valid index, and it too throws before SetContact.
    if (index != 0 || !hasContact_) {
        throw ArgumentOutOfRangeException("contact index out of range");
    }
    return contact_;
}

void Collision2D::SetContact(const ContactPoint2D& contact) {
    // A second call replaces the point; the count stays 1.
    contact_ = contact;
    hasContact_ = true;
}

}  // namespace Platform
