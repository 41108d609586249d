/*
 * Checks and normalises rays before handing them to the current physics world, and passes layer
 * and gravity settings on to PhysicsSettings. Without a world, a ray query finds nothing, while a
 * setting is still stored. When a world exists, it is told after each change, so the setting has
 * to be written first.
 */
#include "platform/physics/Physics.h"

#include <cmath>

#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayQuery.h"

namespace Platform {
namespace {

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A ray Bullet can trace: finite numbers, a direction to go and some length to go it.
bool Usable(Vec3 origin, Vec3 direction, float maxDistance) {
    // An infinite maxDistance passes, as it is the default; a NaN fails the comparison and is
    // refused.
    return Finite(origin) && Finite(direction) && direction.SqrLength() > 0.0F &&
           maxDistance > 0.0F;
}

// Divides by the length, so callers must have passed the direction through Usable first.
Vec3 UnitDirection(Vec3 direction) {
    return direction / direction.Length();
}

}  // namespace

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                      int32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr || !Usable(origin, direction, maxDistance)) {
        return false;
    }
    return CastClosest(*world, origin, UnitDirection(direction), maxDistance, layerMask, hit);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, int32_t layerMask) {
    // The hit is filled and thrown away; only the yes or no is wanted.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

int32_t Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, int32_t layerMask,
                            std::vector<RaycastHit>& out) {
    // Cleared before the checks, so an unusable ray or an absent world gives a count of 0 and not
    // the hits of an earlier query.
    out.clear();
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world != nullptr && Usable(origin, direction, maxDistance)) {
        CastAll(*world, origin, UnitDirection(direction), maxDistance, layerMask, out);
    }
    return static_cast<int32_t>(out.size());
}

void Physics::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
    PhysicsSettings::Ignore(layer1, layer2, ignore);
    // Looks up the current world without building one just to change a rule.
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->LayerRulesChanged();
    }
}

bool Physics::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
    // Both layers are checked before the lookup.
    PhysicsSettings::CheckLayer(layer1);
    PhysicsSettings::CheckLayer(layer2);
    return PhysicsSettings::Ignores(layer1, layer2);
}

Vec3 Physics::Gravity() {
    return PhysicsSettings::Gravity();
}

void Physics::Gravity(Vec3 gravity) {
    PhysicsSettings::Gravity(gravity);
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->GravityChanged();
    }
}

}  // namespace Platform
