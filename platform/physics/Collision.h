#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace Platform {

class Collider;
class Rigidbody;
class SceneObject;

// One point where two colliders touch, seen from the receiving collider.
struct ContactPoint {
    Vec3 point;
    // Points from the other collider towards the receiving one.
    Vec3 normal;
    // Negative while the two overlap.
    float separation = 0.0F;
};

// A contact between the receiving collider and another one, as delivered to the collision hooks.
class Collision {
public:
    // Contact points kept per pair and step; further ones are dropped.
    static constexpr int32_t kMaxContacts = 4;

    Collision() = default;
    Collision(class Collider& other, Vec3 relativeVelocity);

    // The other collider; null once it is destroyed.
    class Collider* Collider() const;
    // The other collider's body; null when it is static.
    class Rigidbody* Rigidbody() const;
    // The other body's object, or the other collider's when it is static.
    SceneObject* GetSceneObject() const;
    // The other body's velocity minus the receiving body's, as they met (before the step
    // resolved the contact).
    Vec3 RelativeVelocity() const { return relativeVelocity_; }

    int32_t ContactCount() const { return contactCount_; }
    const ContactPoint& GetContact(int32_t index) const;
    // Ignored once kMaxContacts points are held.
    void AddContact(const ContactPoint& contact);

private:
    Ref<class Collider> collider_;
    Ref<class Rigidbody> rigidbody_;
    Vec3 relativeVelocity_;
    std::array<ContactPoint, kMaxContacts> contacts_{};
    int32_t contactCount_ = 0;
};

}  // namespace Platform
