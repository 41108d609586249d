#pragma once

#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine {

// The armour hook of a unit. No way of absorbing damage is settled yet, so a hit on it
// changes nothing.
class ArmorComponent : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(ArmorComponent, ::Platform::SceneComponent)

    void GiveDamage(Platform::SceneObject* damagingUnit, float damage);
};

}  // namespace VORKEngine
