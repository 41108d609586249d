/*
 * Forwards the component's lifecycle hooks and its pool helper's put and take events to the static
 * events, passing the scene object along. Awake subscribes to a helper on the same object, and
 * OnDestroy unsubscribes from it before announcing the destruction. Without a helper, only the
 * pool events stay silent.
 */
#include "framework/core/LifeCycleEvents.h"

#include "framework/core/PoolObjectHalper.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine {

void LifeCycleEvents::Describe(Platform::TypeBuilder<LifeCycleEvents>& type) {
    type.Name("VORKEngine.LifeCycleEvents")
        .Field<&LifeCycleEvents::poolObjectHalper_>("poolObjectHalper",
                                                    Platform::Visibility::Private);
}

void LifeCycleEvents::Awake() {
    poolObjectHalper_ = GetComponent<PoolSystem::PoolObjectHalper>();
    if (PoolSystem::PoolObjectHalper* halper = poolObjectHalper_.Get()) {
        halper->OnPut.Add<&LifeCycleEvents::HandlePut>(this);
        halper->OnTake.Add<&LifeCycleEvents::HandleTake>(this);
    }
}

void LifeCycleEvents::Start() {
    OnCreated.Invoke(GetSceneObject());
}

void LifeCycleEvents::OnEnable() {
    OnEnabled.Invoke(GetSceneObject());
}

void LifeCycleEvents::OnDisable() {
    OnDisabled.Invoke(GetSceneObject());
}

void LifeCycleEvents::OnDestroy() {
    // The helper may outlive this component; it must not call back into it.
    if (PoolSystem::PoolObjectHalper* halper = poolObjectHalper_.Get()) {
        halper->OnPut.Remove<&LifeCycleEvents::HandlePut>(this);
        halper->OnTake.Remove<&LifeCycleEvents::HandleTake>(this);
    }
    OnDestroyed.Invoke(GetSceneObject());
}

void LifeCycleEvents::HandlePut(PoolSystem::PoolObjectHalper&) {
    // The helper raises OnPut after deactivating the object.
    OnPuToPool.Invoke(GetSceneObject());
}

void LifeCycleEvents::HandleTake(PoolSystem::PoolObjectHalper&) {
    // Comes after the helper's reset and activation. A clone made by Pool::TakeObject is handed
    // out without OnTake, so it is not announced here.
    OnTakeFromPool.Invoke(GetSceneObject());
}

}  // namespace VORKEngine
