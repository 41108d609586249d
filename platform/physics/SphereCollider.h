#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

// A sphere around the centre; the object's largest scale axis scales the radius.
class SphereCollider final : public Collider {
public:
    VORK_REFLECT_OBJECT(SphereCollider, ::Platform::Collider)

    float Radius() const { return radius_; }
    void Radius(float radius);

    ColliderShape Shape() const override;

protected:
    void CheckShape() const override;

private:
    float radius_ = 0.5F;
};

}  // namespace Platform
