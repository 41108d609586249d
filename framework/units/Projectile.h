#pragma once

#include "framework/core/PoolObjectHalper.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine {

// A pooled shot (a missile, an arrow) that goes back into its pool when its work is done.
class Projectile : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Projectile, ::Platform::SceneComponent)

    // Puts the object back into its pool; an error when the object has no PoolObjectHalper.
    void DestroyThisObject();

protected:
    void Awake() override;

    Platform::Ref<PoolSystem::PoolObjectHalper> poolObjectHalper;
};

}  // namespace VORKEngine
