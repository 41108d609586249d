#pragma once

#include <cstdint>

#include "platform/physics/Collider.h"

namespace Platform {

// A capsule around the centre along one local axis; height is tip to tip, and a height below
// twice the radius leaves a sphere.
class CapsuleCollider final : public Collider {
public:
    VORK_REFLECT_OBJECT(CapsuleCollider, ::Platform::Collider)

    static constexpr int32_t kAxisX = 0;
    static constexpr int32_t kAxisY = 1;
    static constexpr int32_t kAxisZ = 2;

    float Radius() const { return radius_; }
    void Radius(float radius);
    float Height() const { return height_; }
    void Height(float height);
    // The local axis the capsule lies along: kAxisX, kAxisY or kAxisZ.
    int32_t Direction() const { return direction_; }
    void Direction(int32_t direction);

    ColliderShape Shape() const override;

protected:
    void CheckShape() const override;

private:
    float radius_ = 0.5F;
    float height_ = 2.0F;
    int32_t direction_ = kAxisY;
};

}  // namespace Platform
