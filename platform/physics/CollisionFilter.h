#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "platform/physics/PhysicsRecords.h"

namespace Platform {

// Whether two collision objects may touch at all: one of them moves with a body, they are not
// parts of one body, their layers collide, and either one is a trigger or one is dynamic
// (kinematic and static solids have nothing to say to each other).
bool MayTouch(const CollisionTag& a, const CollisionTag& b);

const CollisionTag& TagOf(const btCollisionObject& object);

// The object's broadphase filter bits, for the queries Bullet runs itself (the swept tests that
// keep fast bodies from tunnelling): its layer, and the layers it collides with.
int FilterGroup(const CollisionTag& tag);
int FilterMask(const CollisionTag& tag);

// Bullet's broadphase asks this before it pairs two objects.
class CollisionFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override;
};

}  // namespace Platform
