#pragma once

#include "framework/units/HealthComponent.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflection/Reflect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneComponent.h"

namespace DestroySystem {

// A castle piece that puffs a particle system from its middle whenever it is hit.
class ParticleParticle : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(ParticleParticle, ::Platform::SceneComponent)

    // Measures again where the body's centre of mass lies from the object's position.
    void AutoSetCenter();

    Platform::Ref<Platform::ParticleSystem> particleSystem;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDamaged(VORKEngine::HealthComponent& sender, Platform::SceneObject* damagingUnit,
                   float damage);

    Platform::Ref<VORKEngine::HealthComponent> health;
    Platform::Ref<Platform::Rigidbody> rigidbody;
    // World offset of the body's centre of mass from the object's position.
    Platform::Vec3 center;
};

}  // namespace DestroySystem
