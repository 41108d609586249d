#pragma once

#include <string>

#include "framework/units/HealthComponent.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace DestroySystem {

// A castle piece that plays an animation of its own when it dies.
class AnimatorParticle : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(AnimatorParticle, ::Platform::SceneComponent)

    std::string animationName = "Death";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDead(VORKEngine::HealthComponent& sender, Platform::SceneObject* killingUnit);

    Platform::Ref<VORKEngine::HealthComponent> health;
    Platform::Ref<Platform::Animator> animator;
};

}  // namespace DestroySystem
