#pragma once

#include "framework/containers/RangedFloat.h"
#include "framework/units/HealthComponent.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace DestroySystem {

// A castle piece that shrinks with its health, moving so that it shrinks towards its middle
// rather than towards its pivot.
class ScalerParticle : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(ScalerParticle, ::Platform::SceneComponent)

    // Measures where the body's centre of mass lies from the object's position.
    void AutoSetCenter();

    // Uniform scale at no health is its minimum, at full health its maximum.
    VORKEngine::RangedFloat scaleDiaposon;
    // World offset of the piece's middle from its position.
    Platform::Vec3 center;

    // Its size, middle and place as it was made: the castle stands again.
    void Renew();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDamaged(VORKEngine::HealthComponent& sender, Platform::SceneObject* damagingUnit,
                   float damage);

    Platform::Ref<VORKEngine::HealthComponent> health;
    Platform::Ref<Platform::Rigidbody> rigidbody;
    // As the piece was made; shrinking moves it and its middle.
    Platform::Vec3 localScale_;
    Platform::Vec3 localPosition_;
    Platform::Vec3 center_;
};

}  // namespace DestroySystem
