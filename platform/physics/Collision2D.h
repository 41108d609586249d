#pragma once

#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"

namespace Platform {

class Collider2D;
class Rigidbody2D;
class SceneObject;

// Where two 2D colliders meet, seen from the receiving one.
struct ContactPoint2D {
    // Between the two shapes' centres.
    Vec2 point;
    // From the other collider's centre towards the receiving one's.
    Vec2 normal;
};

// A 2D contact as delivered to the 2D collision hooks; an exit carries no contact point.
class Collision2D {
public:
    Collision2D(class Collider2D& other, Vec2 relativeVelocity);

    class Collider2D* Collider() const;
    class Rigidbody2D* Rigidbody() const;
    // The other body's object, or the other collider's when it is static.
    SceneObject* GetSceneObject() const;
    // The other body's velocity minus the receiving body's.
    Vec2 RelativeVelocity() const { return relativeVelocity_; }

    int32_t ContactCount() const { return hasContact_ ? 1 : 0; }
    const ContactPoint2D& GetContact(int32_t index) const;
    void SetContact(const ContactPoint2D& contact);

private:
    Ref<class Collider2D> collider_;
    Ref<class Rigidbody2D> rigidbody_;
    Vec2 relativeVelocity_;
    ContactPoint2D contact_;
    bool hasContact_ = false;
};

}  // namespace Platform
