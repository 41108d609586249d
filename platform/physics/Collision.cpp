/*
 * Carries what one receiver is told about a contact: the other collider, its body and up to four
 * points. The body is looked up once, at construction, so a later change of attachment does not
 * show.
 */
#include "platform/physics/Collision.h"

#include "platform/core/Errors.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

Collision::Collision(class Collider& other, Vec3 relativeVelocity)
    : collider_(other),
      rigidbody_(other.AttachedRigidbody()),
      relativeVelocity_(relativeVelocity) {}

Collider* Collision::Collider() const {
    return collider_.Get();
}

Rigidbody* Collision::Rigidbody() const {
    return rigidbody_.Get();
}

SceneObject* Collision::GetSceneObject() const {
    // A body may sit on another object than its collider, so the body is asked first.
    if (class Rigidbody* body = rigidbody_.Get()) {
        return &body->GetSceneObject();
    }
    if (class Collider* collider = collider_.Get()) {
        return &collider->GetSceneObject();
    }
    return nullptr;
}

const ContactPoint& Collision::GetContact(int32_t index) const {
    // An exit is delivered without points, so there even index 0 throws.
    if (index < 0 || index >= contactCount_) {
        throw ArgumentOutOfRangeException("contact index out of range");
    }
    return contacts_[static_cast<size_t>(index)];
}

void Collision::AddContact(const ContactPoint& contact) {
    if (contactCount_ < kMaxContacts) {
        contacts_[static_cast<size_t>(contactCount_++)] = contact;
    }
}

}  // namespace Platform
