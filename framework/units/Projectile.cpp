/*
 * Returns a finished shot to its pool through the PoolObjectHalper found on the same object. Awake
 * has to run first, because it fills the reference that DestroyThisObject uses.
 */
#include "framework/units/Projectile.h"

#include "platform/core/Errors.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine {

void Projectile::Describe(Platform::TypeBuilder<Projectile>& t) {
    t.Name("VORKEngine.Projectile")
        .Field<&Projectile::poolObjectHalper>("poolObjectHalper", Platform::Visibility::Protected);
}

void Projectile::Awake() {
    poolObjectHalper = GetComponent<PoolSystem::PoolObjectHalper>();
}

void Projectile::DestroyThisObject() {
    // Also taken when the helper was absent at Awake, since it is not looked up again.
    if (!poolObjectHalper) {
        throw Platform::InvalidOperationException("Projectile of '" + GetSceneObject().Name() +
                                                  "' needs a PoolObjectHalper on its object");
    }
    poolObjectHalper->PutInPool();
}

}  // namespace VORKEngine
