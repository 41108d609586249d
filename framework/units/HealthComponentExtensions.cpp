/*
 * Looks up a health component and hands the hit to its GiveDamage, so the damage, death and change
 * events are raised there. The result tells whether a component was found, not whether hp went
 * down: a damage of 0 still returns true.
 */
#include "framework/units/HealthComponentExtensions.h"

#include "framework/units/HealthComponent.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine::Extensions {

bool HealthComponentExtensions::Damage(Platform::SceneObject* damagedunit,
                                       Platform::SceneObject* damagingUnit, float damage,
                                       bool findInHierarchy) {
    HealthComponent* health = nullptr;
    if (findInHierarchy) {
        if (damagedunit != nullptr) {
            health = damagedunit->GetComponentInParent<HealthComponent>();
        }
    } else if (damagingUnit != nullptr) {
        health = damagingUnit->GetComponent<HealthComponent>();
    }
    if (health == nullptr) {
        return false;
    }
    health->GiveDamage(damagingUnit, damage);
    return true;
}

}  // namespace VORKEngine::Extensions
