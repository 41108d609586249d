#pragma once

#include <cstdint>

#include "framework/behaviour/LocalStateMachine.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine {

// Moves and turns a unit through its object's Rigidbody, one frame's step per call. Unit
// behaviours call the two per-frame steps from their own states and decide when they are done.
// The autonomous mode (MoveToPoint, RotateToPoint, FollowObject) runs the same steps each frame
// while the component is enabled, raising OnArrived every frame it finds itself there, until
// Stop or another command. The body applies a requested pose at its next physics step, so
// arrival and facing are seen the frame after the request that reached them.
class MoveComponent : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(MoveComponent, ::Platform::SceneComponent)

    enum class State : int32_t { Stand = 0, Move = 1, Rotate = 2, Follow = 3 };

    // Arrival tolerance in world units, shared by all move components.
    inline static float inaccuracyRange = 0.065F;

    float SpeedFactor() const { return speedFactor; }
    void SpeedFactor(float value) { speedFactor = value; }
    State GetState() const { return stateMachine.CurrentState(); }

    // Asks the body to move one frame's distance towards target, never past it; isFinisfed
    // tells whether the object stands within inaccuracyRange of target.
    void MoveToPointUpdate(Platform::Vec3 target, bool& isFinisfed);
    // Asks the body to turn one frame's fraction of the way to facing target (world up kept
    // up, so a target above or below tilts it); isFinisfed tells whether the body faces it.
    // A target at the object's own position counts as faced and turns nothing.
    void RotateToPointUpdate(Platform::Vec3 target, bool& isFinisfed);

    void MoveToPoint(Platform::Vec3 target);
    void RotateToPoint(Platform::Vec3 target);
    // Moves until followRange from the followed object; a destroyed one leaves the unit standing.
    void FollowObject(Platform::SceneObject& followedObject, float followRange);
    void Stop();

    // World units per second.
    float moveSpeed = 0.0F;
    // Each frame turns rotateSpeed x speedFactor x the frame step of what is left of the turn.
    float rotateSpeed = 0.0F;

    Platform::Event<MoveComponent&> OnArrived;

protected:
    void Awake() override;
    void Update() override;

private:
    Platform::Rigidbody& Body();
    void MoveStep();
    void RotateStep();
    void FollowStep();

    Utils::LocalStateMachine<State> stateMachine;
    Platform::Ref<Platform::Rigidbody> rigidbody;
    // Multiplies both speeds.
    float speedFactor = 1.0F;
    Platform::Vec3 target;
    Platform::Ref<Platform::SceneObject> followedObject;
    float followRange = 0.0F;
};

}  // namespace VORKEngine
