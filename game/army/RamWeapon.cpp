/*
 * Turns a blow into damage on the struck object's HealthComponent, naming the weapon's own scene
 * object as its source; the two forms of use that have no target object throw instead.
 */
#include "game/army/RamWeapon.h"

#include "framework/units/HealthComponent.h"
#include "platform/core/Errors.h"

void RamWeapon::Describe(Platform::TypeBuilder<RamWeapon>& t) {
    t.Name("RamWeapon");
}

void RamWeapon::UseToTarget(float strength, Platform::SceneObject& target) {
    if (auto* health = target.GetComponent<VORKEngine::HealthComponent>()) {
        health->GiveDamage(&GetSceneObject(), strength);
    }
}

void RamWeapon::UseToPoint(float /*strength*/, Platform::Vec3 /*point*/) {
    throw Platform::NotImplementedException("RamWeapon strikes a target, not a point");
}

void RamWeapon::Use(float /*strength*/) {
    throw Platform::NotImplementedException("RamWeapon strikes a target, not the air");
}
