#pragma once

#include <cstdint>

#include "platform/math/Vec2.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {

class Physics2DWorld;
class Rigidbody2D;

// A 2D collider's shape in its object's unscaled local x-y plane, around its offset.
struct Shape2D {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    Vec2 halfSize;
    float radius = 0.0F;
};

// Base of the 2D colliders: shapes in the world's x-y plane (z is ignored) that report when
// they start and stop overlapping. A pair counts when one of the two moves with an enabled
// Rigidbody2D on its object or above; there is no collision response. Authored values are
// checked on creation like the 3D colliders'.
class Collider2D : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(Collider2D, ::Platform::SceneComponent)

    bool IsTrigger() const { return isTrigger_; }
    void IsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }
    // Centre of the shape in the object's local x-y plane.
    Vec2 Offset() const { return offset_; }
    void Offset(Vec2 offset);

    // The enabled Rigidbody2D on the object or above; null for a static collider.
    class Rigidbody2D* AttachedRigidbody() const;

    virtual Shape2D Shape() const = 0;

protected:
    Collider2D() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Throws an argument error naming the object and the field for an invalid shape value.
    virtual void CheckShape() const = 0;

private:
    friend class Physics2DWorld;

    bool isTrigger_ = false;
    Vec2 offset_;
    bool rejected_ = false;
    // Registration order in the 2D world; 0 while out of it.
    uint32_t id_ = 0;
};

}  // namespace Platform
