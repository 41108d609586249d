#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

// A box of the given size around the centre, turned with its object.
class BoxCollider final : public Collider {
public:
    VORK_REFLECT_OBJECT(BoxCollider, ::Platform::Collider)

    Vec3 Size() const { return size_; }
    // Every axis must be positive.
    void Size(Vec3 size);

    ColliderShape Shape() const override;

protected:
    void CheckShape() const override;

private:
    Vec3 size_{1.0F, 1.0F, 1.0F};
};

}  // namespace Platform
