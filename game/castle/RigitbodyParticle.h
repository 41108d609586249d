#pragma once

#include <cstdint>

#include "framework/containers/RangedFloat.h"
#include "framework/units/HealthComponent.h"
#include "platform/core/Ref.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/Transform.h"

namespace DestroySystem {

// A castle piece held in place by a kinematic body until it dies; then its collider comes on
// and it falls away with a push and a spin.
class RigitbodyParticle : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(RigitbodyParticle, ::Platform::SceneComponent)

    // A dead piece goes to the layer deathAfterLayer >> 1.
    int32_t deathAfterLayer = 0;
    // Only its direction counts; forcePower gives the size of the push.
    Platform::Vec3 forceVector{0.0F, 0.0F, 1.0F};
    VORKEngine::RangedFloat forcePower;
    // Angular impulse at death.
    Platform::Vec3 torqueVector;
    // A dead piece leaves its parent, so nothing moving above it carries it along.
    bool isSetParentToNull = false;

    // Held again where it was made, under its parent then, on its layer then, its collider as
    // it was: the castle stands again. Its health is the castle's to reset.
    void Renew();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDead(VORKEngine::HealthComponent& sender, Platform::SceneObject* killingUnit);

    Platform::Ref<Platform::Rigidbody> rigidbody;
    Platform::Ref<VORKEngine::HealthComponent> health;
    Platform::Ref<Platform::Collider> collider;
    // As the piece was made: all its death changes, and all a fall moves.
    Platform::Ref<Platform::Transform> parent_;
    Platform::Vec3 localPosition_;
    Platform::Quat localRotation_;
    int32_t layer_ = 0;
    bool colliderEnabled_ = false;
};

}  // namespace DestroySystem
