#pragma once

#include "platform/physics/BulletScene.h"
#include "platform/physics/PhysicsRecords.h"

namespace Platform {

class Transform;

// Notes the transform's change count so that every later move shows as a new count (for a
// transform under a parent that means bringing its pose up to date first).
uint32_t ObserveTransform(const Transform& transform);

// Builds a static collider's own Bullet object at its object's current pose.
void BuildStaticCollider(BulletScene& scene, ColliderRecord& collider);
// Builds the body's shape from its attached colliders (one part as is, several as a compound
// around their volume-weighted centre) and puts it and its triggers into the world.
void BuildBody(BulletScene& scene, BodyRecord& body);
// Mass, kinematic flag, gravity, drag, rotation lock, collision flag and fast-motion sweeping.
void ApplyBodyProperties(BodyRecord& body);

// Puts a built body and its triggers into the world.
void PutIn(BulletScene& scene, BodyRecord& body);
// Takes the Bullet objects out of the world; a body keeps its motion for the rebuild.
void TakeOut(BulletScene& scene, ColliderRecord& collider);
void TakeOut(BulletScene& scene, BodyRecord& body);

// The body's object pose from Bullet's centre-of-mass frame, and back.
btTransform ObjectPose(const BodyRecord& body);
btTransform BulletPose(const BodyRecord& body, const btTransform& objectPose);
// Puts the body's trigger objects where the body's object stands.
void PlaceTriggers(BulletScene& scene, BodyRecord& body, const btTransform& objectPose);

}  // namespace Platform
