#include "framework/core/PoolObjectHalper.h"

#include "framework/core/Pool.h"
#include "framework/core/SceneObjectResetor.h"
#include "platform/content/ContentCheckAttribute.h"
#include "platform/core/Log.h"
#include "platform/reflection/Attributes.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine::PoolSystem {

void PoolObjectHalper::Describe(Platform::TypeBuilder<PoolObjectHalper>& type) {
    type.Name("VORKEngine.PoolSystem.PoolObjectHalper")
        .Attribute(Platform::ContentCheck<&PoolObjectHalper::CheckContent>())
        .Field<&PoolObjectHalper::poolName_>("poolName", Platform::Visibility::Private,
                                             Platform::SerializeField())
        .Field<&PoolObjectHalper::pool_>("pool", Platform::Visibility::Private)
        .Field<&PoolObjectHalper::isInPool_>("isInPool", Platform::Visibility::Private,
                                             Platform::SerializeField());
}

PoolSystem::Pool* PoolObjectHalper::Pool() const {
    return pool_.Get();
}

void PoolObjectHalper::PutInPool() {
    if (isInPool_) {
        Platform::Log::Warning("The object is already in the pool");
        return;
    }
    GetSceneObject().SetActive(false);
    // A disable hook that put the object away already has done the whole put.
    if (isInPool_) {
        return;
    }
    isInPool_ = true;
    OnPut.Invoke(*this);
}

void PoolObjectHalper::TakeFromPool() {
    if (!isInPool_) {
        Platform::Log::Warning("The object is not in the pool");
        return;
    }
    // What SceneObjectExtension::Reset does; that extension sits in a library above this one.
    SceneObjectResetor::OnReset.Invoke(Platform::Ref<Platform::SceneObject>(GetSceneObject()));
    GetSceneObject().SetActive(true);
    // Likewise for an enable hook that took it out.
    if (!isInPool_) {
        return;
    }
    isInPool_ = false;
    OnTake.Invoke(*this);
}

// Joining makes the pool when no object has, so the name is one to take from.
void PoolObjectHalper::CheckContent(Platform::ContentFindings& findings) const {
    findings.Defines(PoolSystem::Pool::kNameKind, poolName_);
}

void PoolObjectHalper::Awake() {
    PoolSystem::Pool& named = PoolSystem::Pool::GetPool(poolName_);
    // A pool that grew by cloning has taken its clone in already.
    if (pool_ == &named) {
        return;
    }
    if (PoolSystem::Pool* current = pool_.Get()) {
        current->RemovePoolObjects(*this);
    }
    named.AddPoolObjects(*this);
}

void PoolObjectHalper::Start() {
    // The authored flag means "starts in the pool": enter it the regular way.
    if (isInPool_) {
        isInPool_ = false;
        PutInPool();
    }
}

void PoolObjectHalper::OnDestroy() {
    if (PoolSystem::Pool* current = pool_.Get()) {
        current->RemovePoolObjects(*this);
    }
}

}  // namespace VORKEngine::PoolSystem
