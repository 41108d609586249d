#pragma once

#include "framework/units/Weapon.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneObject.h"

// The ram's weapon: the blow lands directly on the target's health, dealt by the weapon's own
// object, so the castle can tell ram blows from the rest.
class RamWeapon : public VORKEngine::Weapon {
public:
    VORK_REFLECT_OBJECT(RamWeapon, ::VORKEngine::Weapon)

    // A target without a HealthComponent takes no damage.
    void UseToTarget(float strength, Platform::SceneObject& target) override;
    // A ram strikes targets only: NotImplementedException.
    void UseToPoint(float strength, Platform::Vec3 point) override;
    void Use(float strength) override;
};
