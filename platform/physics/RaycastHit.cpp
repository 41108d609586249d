/*
 * Holds one ray hit; the body is looked up once, when the hit is made, and the Ref handles are
 * read again on each access.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"

namespace Platform {

RaycastHit::RaycastHit(class Collider& collider, Vec3 point, Vec3 normal, float distance)
    : collider_(collider),
      rigidbody_(collider.AttachedRigidbody()),
      point_(point),
      normal_(normal),
      distance_(distance) {}

Collider* RaycastHit::Collider() const {
    return collider_.Get();
}

Rigidbody* RaycastHit::Rigidbody() const {
    return rigidbody_.Get();
}

Transform* RaycastHit::Transform() const {
    // The word class is needed because the accessors hide the type names. Null is left when both
    // handles are empty.
    if (class Rigidbody* body = rigidbody_.Get()) {
        return &body->GetTransform();
    }
    if (class Collider* collider = collider_.Get()) {
        return &collider->GetTransform();
    }
    return nullptr;
}

}  // namespace Platform
