/*
 * Builds a pool and its projectiles for a test, pool first, so that it exists by the time the
 * projectiles join. Each projectile is assembled while inactive and activated once its fields and
 * components are complete. A count of zero gives a pool object without projectiles.
 */
#include "tests/support/scenarios/ProjectilePool.h"

#include "framework/core/LifeCycleEvents.h"
#include "framework/core/PoolObjectHalper.h"
#include "framework/units/Projectile.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/scenarios/AuthoredField.h"

namespace Tests::Scenarios {

VORKEngine::PoolSystem::Pool& BuildProjectilePool(const ProjectilePoolSpec& spec) {
    auto& pool =
        Platform::SceneObject::Create(spec.poolName).AddComponent<VORKEngine::PoolSystem::Pool>();
    for (int i = 0; i < spec.count; ++i) {
        // Inactive while its fields are written, as the loader builds it: the halper joins its
        // pool on creation.
        Platform::SceneObject& projectile = Platform::SceneObject::Create(spec.projectileName);
        projectile.SetActive(false);
        auto& halper = projectile.AddComponent<VORKEngine::PoolSystem::PoolObjectHalper>();
        // The text that named the pool's object above, which ties the projectile to this pool.
        // WriteAuthoredField throws if the field's type is not exactly that of the value.
        WriteAuthoredField(halper, "poolName", spec.poolName);
        WriteAuthoredField(halper, "isInPool", spec.inPool);
        projectile.AddComponent<VORKEngine::LifeCycleEvents>();
        projectile.AddComponent<VORKEngine::Projectile>();
        // Comes last, so the components first become active with their authored values in place.
        projectile.SetActive(true);
    }
    // The reference is to a component owned by its scene object, so it must not be used after that
    // object is destroyed.
    return pool;
}

}  // namespace Tests::Scenarios
