/*
 * Drops the stored owner reference whenever the object's pool helper raises OnPut. Awake finds the
 * helper on the same object and subscribes HandlePut; OnDestroy takes the subscription off again.
 * Without a helper both skip this step, and nothing here clears the owner.
 */
#include "framework/units/OwnerController.h"

#include "framework/core/PoolObjectHalper.h"
#include "platform/reflection/Attributes.h"

namespace VORKEngine::FractionSystem {

void OwnerController::Describe(Platform::TypeBuilder<OwnerController>& t) {
    t.Name("VORKEngine.FractionSystem.OwnerController")
        .Field<&OwnerController::poolObjectHalper>("poolObjectHalper",
                                                   Platform::Visibility::Private)
        .Field<&OwnerController::ownerInfo>("ownerInfo", Platform::Visibility::Private,
                                            Platform::SerializeField());
}

void OwnerController::Awake() {
    poolObjectHalper = GetComponent<PoolSystem::PoolObjectHalper>();
    if (PoolSystem::PoolObjectHalper* halper = poolObjectHalper.Get()) {
        halper->OnPut.Add<&OwnerController::HandlePut>(this);
    }
}

void OwnerController::OnDestroy() {
    // The helper may outlive this component; it must not call back into it.
    if (PoolSystem::PoolObjectHalper* halper = poolObjectHalper.Get()) {
        halper->OnPut.Remove<&OwnerController::HandlePut>(this);
    }
}

// Clears the reference on each put, so the next use of the object does not start with the previous
// owner.
void OwnerController::HandlePut(PoolSystem::PoolObjectHalper& /*obj*/) {
    ownerInfo.RemoveOwnerReference();
}

}  // namespace VORKEngine::FractionSystem
