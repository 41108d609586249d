#pragma once

#include "platform/physics/Collider2D.h"

namespace Platform {

// A circle around the offset; the larger of the object's x and y scales scales the radius.
class CircleCollider2D final : public Collider2D {
public:
    VORK_REFLECT_OBJECT(CircleCollider2D, ::Platform::Collider2D)

    float Radius() const { return radius_; }
    void Radius(float radius);

    Shape2D Shape() const override;

protected:
    void CheckShape() const override;

private:
    float radius_ = 0.5F;
};

}  // namespace Platform
