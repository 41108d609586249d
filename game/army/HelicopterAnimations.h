#pragma once

#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/Transform.h"

// Spins the helicopter's rotor about its own vertical axis.
class HelicopterAnimations : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(HelicopterAnimations, ::Platform::SceneComponent)

    // The rotor; nothing spins without one.
    Platform::Ref<Platform::Transform> vintBone;
    // Degrees per second.
    float vintSpeed = 0.0F;

protected:
    void Update() override;
};
