#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine {

namespace PoolSystem {
class PoolObjectHalper;
}

// Announces its object's creation, destruction, enabling, disabling and pool transitions on
// events shared by every object, so that managers can follow units without holding them.
class LifeCycleEvents : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(LifeCycleEvents, ::Platform::SceneComponent)

    using LifeCycleEvent = Platform::Event<Platform::SceneObject&>;

    // Before the object's first frame.
    static inline LifeCycleEvent OnCreated;
    static inline LifeCycleEvent OnDestroyed;
    static inline LifeCycleEvent OnEnabled;
    static inline LifeCycleEvent OnDisabled;
    static inline LifeCycleEvent OnTakeFromPool;
    static inline LifeCycleEvent OnPuToPool;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandlePut(PoolSystem::PoolObjectHalper& obj);
    void HandleTake(PoolSystem::PoolObjectHalper& obj);

    Platform::Ref<PoolSystem::PoolObjectHalper> poolObjectHalper_;
};

}  // namespace VORKEngine
