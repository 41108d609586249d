#pragma once

#include <cstdint>

#include "framework/units/OwnerInfo.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine::PoolSystem {
class PoolObjectHalper;
}

namespace VORKEngine::FractionSystem {

// Records who launched its object and for which fraction it fights. A pooled object forgets
// its owner (not its fraction) each time it goes back to its pool.
class OwnerController : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(OwnerController, ::Platform::SceneComponent)

    void SetOwner(Platform::SceneObject* owner) { ownerInfo.SetOwner(owner); }
    void SetFractionOwner(int32_t fractionID) { ownerInfo.SetFractionOwner(fractionID); }
    Platform::SceneObject* GetOwnerObject() const { return ownerInfo.Owner(); }
    int32_t GetOwnerFractionID() const { return ownerInfo.FractionID(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandlePut(PoolSystem::PoolObjectHalper& obj);

    Platform::Ref<PoolSystem::PoolObjectHalper> poolObjectHalper;
    OwnerInfo ownerInfo;
};

}  // namespace VORKEngine::FractionSystem
