#pragma once

#include "platform/math/Vec3.h"
#include "platform/physics/ColliderShape.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {

class PhysicsWorld;
class Rigidbody;
struct ColliderRecord;

// Base of the 3D colliders. A collider moves with the nearest enabled Rigidbody on its object or
// above it (several colliders of one body form one compound shape); without one it is static.
// A trigger reports overlaps and pushes nothing. The layer of the collider's object filters
// rays; contacts go by the body's object's layer for a body's solid colliders. Authored values
// are checked on creation: an invalid one is reported as an argument error naming the object
// and the field, and the collider stays out of the world.
class Collider : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(Collider, ::Platform::SceneComponent)

    bool IsTrigger() const { return isTrigger_; }
    void IsTrigger(bool isTrigger);
    // Centre of the shape in the object's local space.
    Vec3 Center() const { return center_; }
    void Center(Vec3 center);

    // The body this collider moves with while it is in the world; null when static or out.
    class Rigidbody* AttachedRigidbody() const;

    // The authored shape, before the object's scale.
    virtual ColliderShape Shape() const = 0;

protected:
    Collider() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Throws an argument error naming the object and the field for an invalid shape value.
    virtual void CheckShape() const = 0;
    // Setters of the shape's values call this once the value is stored.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    Vec3 center_;
    bool rejected_ = false;
    ColliderRecord* record_ = nullptr;
};

}  // namespace Platform
