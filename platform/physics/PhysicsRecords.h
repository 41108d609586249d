#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btTransform.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace Platform {

class Collider;
class Rigidbody;
class SceneObject;
struct BodyRecord;
struct ColliderRecord;

// What a Bullet collision object stands for; its user pointer points here.
struct CollisionTag {
    // The body the object moves with; null for a static collider.
    BodyRecord* body = nullptr;
    // Null on the own object of a body of several solids, which are its shape's parts.
    ColliderRecord* collider = nullptr;
    // The id of collider, kept here as contacts read it for every manifold.
    uint32_t colliderId = 0;
    int32_t layer = 0;
    bool trigger = false;
    // Off for a body without solid colliders or with collisions turned off: it touches nothing
    // and rays pass through it.
    bool touches = true;
};

// The world's side of a registered collider.
struct ColliderRecord {
    Collider* collider = nullptr;
    // The collider's object, whose layer is polled after layer writes.
    const SceneObject* object = nullptr;
    BodyRecord* body = nullptr;
    // Registration order within the world: contacts are reported in this order.
    uint32_t id = 0;
    size_t index = 0;
    // The collider sits on its body's own object, so re-parenting cannot change its body.
    bool onBodyObject = false;
    // Shape, trigger flag or attachment changed since the Bullet side was built.
    bool dirty = true;
    uint32_t seenTransformCount = 0;
    Vec3 builtScale;
    // Pose in the body's frame (attached colliders).
    btTransform relative = btTransform::getIdentity();
    std::unique_ptr<btCollisionShape> shape;
    // Own Bullet object: static colliders and triggers of bodies.
    std::unique_ptr<btCollisionObject> own;
    CollisionTag tag;
};

// The world's side of a registered Rigidbody. What the passes over every body around each step
// read comes first, together, so those passes touch little more than one cache line a body.
struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    // The body's object, whose layer is polled after layer writes.
    const SceneObject* object = nullptr;
    std::unique_ptr<btRigidBody> body;
    // Before the step's contacts were resolved: what a collision reports.
    Vec3 stepStartVelocity;
    // A dynamic body of several solids, which Bullet's swept test does not cover: the half of
    // its thinnest part, which a step may not move it by more than (sub-steps); 0 otherwise.
    float subStepReach = 0.0F;
    // The shape needs rebuilding.
    bool dirty = true;
    bool inWorld = false;
    bool kinematic = false;
    // What the step's move changed, for the Transform afterwards.
    bool positionMoved = false;
    bool rotationMoved = false;
    // Awake after the last step: the step that puts it to sleep still moved it.
    bool wasAwake = false;
    uint32_t id = 0;
    size_t index = 0;
    // Attached colliders in attachment order.
    std::vector<ColliderRecord*> colliders;
    // The solid ones as built, in the compound's part order.
    std::vector<ColliderRecord*> solids;
    std::unique_ptr<btCompoundShape> compound;
    // Bullet's frame (the centre of mass) in the body's frame (its object's unscaled pose).
    btTransform centerOfMass = btTransform::getIdentity();
    // The centre of mass is the object's own pose (one collider, centred): no conversions.
    bool centeredMass = true;
    uint32_t seenTransformCount = 0;
    // Asked for by MovePosition and MoveRotation, applied at the next step; queued while
    // either is set.
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    Vec3 movePosition;
    Quat moveRotation;
    // A kinematic body's object pose as last placed (built, moved or teleported), so a move
    // needs nothing read back from Bullet and the Transform gets exactly what was asked for.
    Vec3 posePosition;
    Quat poseRotation;
    // The motion the component carried while out of the world, given to a new Bullet body.
    Vec3 startVelocity;
    Vec3 startAngularVelocity;
    CollisionTag tag;
};

}  // namespace Platform
