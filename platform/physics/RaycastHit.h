#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace Platform {

class Collider;
class Rigidbody;
class Transform;

// Where a ray crossed a collider.
class RaycastHit {
public:
    RaycastHit() = default;
    RaycastHit(class Collider& collider, Vec3 point, Vec3 normal, float distance);

    // Null once the collider is destroyed.
    class Collider* Collider() const;
    // The collider's body; null for a static collider.
    class Rigidbody* Rigidbody() const;
    // The body's transform when there is a body, else the collider's.
    class Transform* Transform() const;
    Vec3 Point() const { return point_; }
    // The surface normal at the point, facing the ray's origin.
    Vec3 Normal() const { return normal_; }
    // From the ray's origin to the point.
    float Distance() const { return distance_; }

private:
    Ref<class Collider> collider_;
    Ref<class Rigidbody> rigidbody_;
    Vec3 point_;
    Vec3 normal_;
    float distance_ = 0.0F;
};

}  // namespace Platform
