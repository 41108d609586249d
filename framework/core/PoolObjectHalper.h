#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {
class ContentFindings;
}

namespace VORKEngine::PoolSystem {

class Pool;

// Makes its object poolable. On creation the object joins the pool named by poolName (making
// that pool if nobody has); authored with isInPool set, it enters the pool before its first
// frame. In the pool the object is inactive; it keeps its parent and position.
class PoolObjectHalper : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(PoolObjectHalper, ::Platform::SceneComponent)

    const std::string& PoolName() const { return poolName_; }
    // None until the object joins a pool, and once its pool is gone.
    PoolSystem::Pool* Pool() const;
    bool IsInPool() const { return isInPool_; }

    // Deactivates the object and announces it through OnPut; only a warning when it is
    // already in the pool, so one object is never in a pool twice.
    void PutInPool();
    // Resets the object through its reset listeners, activates it and announces it through
    // OnTake; only a warning when it is not in the pool.
    void TakeFromPool();

    void CheckContent(Platform::ContentFindings& findings) const;

    Platform::Event<PoolObjectHalper&> OnPut;
    Platform::Event<PoolObjectHalper&> OnTake;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    friend class PoolSystem::Pool;

    std::string poolName_;
    Platform::Ref<PoolSystem::Pool> pool_;
    bool isInPool_ = false;
};

}  // namespace VORKEngine::PoolSystem
