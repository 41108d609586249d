#pragma once

#include <vector>

#include "framework/presentation/SpecialEffect.h"
#include "framework/units/HealthComponent.h"
#include "game/castle/Door.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

// Ties the castle's health to its door: ram blows knock planks out as the health falls, the
// castle's death blows the rest away. Also holds the way in and the broken door's effect.
class Castle : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Castle, ::Platform::SceneComponent)

    // Used as world positions, in walking order; content gives at least one.
    const std::vector<Platform::Vec3>& GetLocalEnterPath() const { return localEnterPath; }
    VORKEngine::HealthComponent* Health() const { return health.Get(); }

    // Whole again for another siege: full health, the door and the destroyer's pieces back as
    // they were made, the broken door's effect over. A castle not hurt since it was last whole
    // is left as it is.
    void Renew();

    Platform::Ref<Door> door;
    std::vector<Platform::Vec3> localEnterPath;
    Platform::Ref<VORKEngine::SpecialEffect> dooEfect;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDamaged(VORKEngine::HealthComponent& sender, Platform::SceneObject* damagingUnit,
                   float damage);
    void OnDead(VORKEngine::HealthComponent& sender, Platform::SceneObject* killingUnit);
    void Unsubscribe();

    Platform::Ref<VORKEngine::HealthComponent> health;
    // Any damage since the castle was made or renewed.
    bool hurt_ = false;
};
