/*
 * Decides which pairs of collision objects are worth testing, from the tags they carry. Bullet's
 * broadphase comes in through needBroadphaseCollision, while FilterGroup and FilterMask put the
 * layer part of the same rules into bits.
 */
#include "platform/physics/CollisionFilter.h"

#include "platform/physics/PhysicsSettings.h"

namespace Platform {
namespace {

bool IsDynamicSolid(const CollisionTag& tag) {
    return tag.body != nullptr && !tag.trigger && !tag.body->kinematic;
}

}  // namespace

const CollisionTag& TagOf(const btCollisionObject& object) {
    // The user pointer must already hold a CollisionTag, since it is dereferenced unchecked.
    return *static_cast<const CollisionTag*>(object.getUserPointer());
}

int FilterGroup(const CollisionTag& tag) {
    // Layer 3 gives 1 << 3 = 8; an object that touches nothing gives 0, which matches no mask.
    return tag.touches ? static_cast<int>(1U << static_cast<uint32_t>(tag.layer)) : 0;
}

int FilterMask(const CollisionTag& tag) {
    return tag.touches ? static_cast<int>(PhysicsSettings::CollidingLayers(tag.layer)) : 0;
}

bool MayTouch(const CollisionTag& a, const CollisionTag& b) {
    if (!a.touches || !b.touches) {
        return false;
    }
    if (a.body == b.body) {
        // Two static colliders, or two parts of one body.
        return false;
    }
    if (PhysicsSettings::Ignores(a.layer, b.layer)) {
        return false;
    }
    return a.trigger || b.trigger || IsDynamicSolid(a) || IsDynamicSolid(b);
}

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                              btBroadphaseProxy* proxy1) const {
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    return MayTouch(TagOf(*a), TagOf(*b));
}

}  // namespace Platform
