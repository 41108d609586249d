/*
 * Casts rays through Bullet, for the closest hit or for all of them. Both casts flush the world
 * first, so that its bounds and tags match the scene, then cut the ray to those bounds and pass
 * the segment with a callback to Bullet. The callback turns a raw result into a collider, drops it
 * if its layer is off the mask, and builds the hit. Bullet's fractions refer to the cut segment,
 * so distances are scaled by its length and not by the distance asked for.
 */
#include "platform/physics/RayQuery.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionFilter.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {

// Slack around the world's bounds, so a ray grazing the outermost collider still reaches it.
constexpr float kBoundsSlack = 1.0F;

struct Segment {
    btVector3 from;
    btVector3 to;
    float length = 0.0F;
};

// The part of the ray inside the world's bounds, from the ray's own origin (so that colliders the
// ray starts in are still skipped). False when the ray misses the bounds.
bool ClipToWorld(PhysicsWorld& world, Vec3 origin, Vec3 direction, float maxDistance,
                 Segment& segment) {
    btVector3 low;
    btVector3 high;
    world.Scene().World().getBroadphase()->getBroadphaseAabb(low, high);
    // Narrows the stretch of the ray that lies between both planes of each axis. From 0 along +x
    // with bounds of 5 to 9 after slack, enter becomes 5 and exit 9, also for an infinite
    // maxDistance. Bounds behind the origin give a negative exit and so a miss.
    float enter = 0.0F;
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        const float lo = low[axis] - kBoundsSlack;
        const float hi = high[axis] + kBoundsSlack;
        // A ray parallel to these planes is either between them for its whole length or not at
        // all. Dividing would give 0/0 for an origin lying on a plane.
        if (d == 0.0F) {
            if (o < lo || o > hi) {
                return false;
            }
            continue;
        }
        const float t1 = (lo - o) / d;
        const float t2 = (hi - o) / d;
        enter = std::max(enter, std::min(t1, t2));
        exit = std::min(exit, std::max(t1, t2));
    }
    if (enter > exit) {
        return false;
    }
    segment.from = ToBullet(origin);
    segment.to = ToBullet(origin + direction * exit);
    // Direction is of unit length, so the ray parameter is also the distance.
    segment.length = exit;
    return true;
}

// Skips objects that touch nothing and colliders off the mask; names the collider hit, which
// for a compound body is the part Bullet reports.
class LayerRayCallback : public btCollisionWorld::RayResultCallback {
public:
    LayerRayCallback(const Segment& segment, int32_t layerMask)
        : segment_(segment), layerMask_(static_cast<uint32_t>(layerMask)) {}

    // This replaces Bullet's own group and mask test. Layers are checked per hit in Accept
    // instead, because the parts of one compound body can be on different layers.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return TagOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject)).touches;
    }

protected:
    Collider* Accept(const btCollisionWorld::LocalRayResult& result) const {
        const CollisionTag& tag = TagOf(*result.m_collisionObject);
        const ColliderRecord* record = tag.collider;
        // Without a collider in the tag the object is a body of several solids. Bullet then gives
        // the child's number as the triangle index, which is looked up in the body's solids.
        if (record == nullptr) {
            const int part =
                result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : 0;
            const auto& solids = tag.body->solids;
            if (part < 0 || static_cast<size_t>(part) >= solids.size()) {
                return nullptr;
            }
            record = solids[static_cast<size_t>(part)];
        }
        Collider* collider = record->collider;
        const auto layer = static_cast<uint32_t>(collider->GetSceneObject().Layer());
        // Bit n of the mask stands for layer n: layer 3 passes with mask 8, since 8 >> 3 is 1. A
        // mask of -1 lets all 32 layers through.
        return ((layerMask_ >> layer) & 1U) != 0 ? collider : nullptr;
    }

    RaycastHit MakeHit(Collider& collider, const btCollisionWorld::LocalRayResult& result,
                       bool normalInWorldSpace) const {
        btVector3 normal = result.m_hitNormalLocal;
        // A local normal only needs the object's rotation, as a direction has no position.
        if (!normalInWorldSpace) {
            normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
        }
        // A fraction of 0.25 on a segment of length 20 is a hit 5 away from the origin.
        const btVector3 point = segment_.from.lerp(segment_.to, result.m_hitFraction);
        return {collider, FromBullet(point), FromBullet(normal.normalized()),
                result.m_hitFraction * segment_.length};
    }

private:
    const Segment& segment_;
    uint32_t layerMask_;
};

class ClosestCallback final : public LayerRayCallback {
public:
    using LayerRayCallback::LayerRayCallback;

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        // Of two hits at the same fraction the first one reported stays.
        if (result.m_hitFraction >= m_closestHitFraction) {
            return m_closestHitFraction;
        }
        Collider* collider = Accept(result);
        if (collider == nullptr) {
            // Returning the old fraction leaves the ray as long as it was, so a collider off the
            // mask does not hide what lies behind it.
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        hit = MakeHit(*collider, result, normalInWorldSpace);
        return m_closestHitFraction;
    }

    RaycastHit hit;
};

class AllCallback final : public LayerRayCallback {
public:
    AllCallback(const Segment& segment, int32_t layerMask, std::vector<RaycastHit>& out)
        : LayerRayCallback(segment, layerMask), out_(out) {}

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        if (Collider* collider = Accept(result)) {
            m_collisionObject = result.m_collisionObject;
            out_.push_back(MakeHit(*collider, result, normalInWorldSpace));
        }
        // The full fraction keeps the ray going past every hit.
        return m_closestHitFraction;
    }

private:
    std::vector<RaycastHit>& out_;
};

}  // namespace

bool CastClosest(PhysicsWorld& world, Vec3 origin, Vec3 direction, float maxDistance,
                 int32_t layerMask, RaycastHit& hit) {
    world.Flush();
    Segment segment;
    if (!ClipToWorld(world, origin, direction, maxDistance, segment)) {
        return false;
    }
    ClosestCallback callback(segment, layerMask);
    world.Scene().World().rayTest(segment.from, segment.to, callback);
    // The object is set only by an accepted hit, so null means that nothing counted. The caller's
    // hit is then left as it was.
    if (callback.m_collisionObject == nullptr) {
        return false;
    }
    hit = callback.hit;
    return true;
}

void CastAll(PhysicsWorld& world, Vec3 origin, Vec3 direction, float maxDistance, int32_t layerMask,
             std::vector<RaycastHit>& out) {
    world.Flush();
    Segment segment;
    if (!ClipToWorld(world, origin, direction, maxDistance, segment)) {
        return;
    }
    // Hits are appended to what the caller's list already holds, in the order Bullet reports them,
    // which need not be by distance.
    AllCallback callback(segment, layerMask, out);
    world.Scene().World().rayTest(segment.from, segment.to, callback);
}

}  // namespace Platform
