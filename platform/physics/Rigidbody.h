#pragma once

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/physics/ForceMode.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {

class PhysicsWorld;
struct BodyRecord;

// Puts its object under the physics simulation, with the colliders on the object and below it.
// The body and the Transform stay in step both ways: the simulation writes the Transform after
// each physics step, and a script that moves the Transform moves the body. Kinematic bodies move
// only when told to and push dynamic ones out of their way. Authored values are checked on
// creation: an invalid one is reported as an argument error naming the object and the field,
// and the component makes no body. Angles are in radians here, as velocities usually are.
class Rigidbody final : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(Rigidbody, ::Platform::SceneComponent)

    float Mass() const { return mass_; }
    void Mass(float mass);
    // Velocity decays as e^(-drag * seconds); 0 keeps it.
    float Drag() const { return drag_; }
    void Drag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void AngularDrag(float angularDrag);
    bool UseGravity() const { return useGravity_; }
    void UseGravity(bool useGravity);
    bool IsKinematic() const { return isKinematic_; }
    void IsKinematic(bool isKinematic);
    // Keeps the body from turning under contacts and torques.
    bool FreezeRotation() const { return freezeRotation_; }
    void FreezeRotation(bool freezeRotation);
    // Off: the body's colliders touch nothing and rays pass through them.
    bool DetectCollisions() const { return detectCollisions_; }
    void DetectCollisions(bool detectCollisions);

    Vec3 Velocity() const;
    void Velocity(Vec3 velocity);
    Vec3 AngularVelocity() const;
    void AngularVelocity(Vec3 angularVelocity);

    // The body's pose as the simulation has it, which the Transform follows after each step.
    Vec3 Position() const;
    Quat Rotation() const;
    // Moves the body at the next physics step (kinematic bodies sweep there and push what is in
    // the way); the Transform shows the new pose after that step.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // Pushes the body away from the explosion at its centre of mass: the full force at the
    // centre, falling linearly to none at the radius (a radius of 0 reaches everywhere). The
    // push comes from upwardsModifier below the centre, which lifts bodies as it throws them.
    void AddExplosionForce(float explosionForce, Vec3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0F, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();
    Vec3 WorldCenterOfMass() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void CheckAuthoredValues() const;
    void PropertiesChanged();

    float mass_ = 1.0F;
    float drag_ = 0.0F;
    float angularDrag_ = 0.05F;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool freezeRotation_ = false;
    bool detectCollisions_ = true;
    bool rejected_ = false;
    // The motion while the body is out of the world, carried in and out of it.
    Vec3 velocity_;
    Vec3 angularVelocity_;
    BodyRecord* record_ = nullptr;
};

}  // namespace Platform
