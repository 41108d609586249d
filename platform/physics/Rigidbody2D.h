#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {

class Physics2DWorld;

// Makes its object's 2D colliders count in contacts and moves the object in the x-y plane at
// each physics step: by its velocity, or to where MovePosition asked. No forces, no response.
class Rigidbody2D final : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(Rigidbody2D, ::Platform::SceneComponent)

    Vec2 Velocity() const { return velocity_; }
    void Velocity(Vec2 velocity) { velocity_ = velocity; }
    // Takes effect at the next physics step.
    void MovePosition(Vec2 position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DWorld;

    void Advance(float deltaTime);

    Vec2 velocity_;
    Vec2 movePosition_;
    bool hasMove_ = false;
};

}  // namespace Platform
