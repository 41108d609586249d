#include "framework/core/Pool.h"

#include <algorithm>
#include <utility>

#include "platform/content/ContentCheckAttribute.h"
#include "platform/content/Instantiate.h"
#include "platform/core/Errors.h"
#include "platform/reflection/Attributes.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine::PoolSystem {

void Pool::Describe(Platform::TypeBuilder<Pool>& type) {
    type.Name("VORKEngine.PoolSystem.Pool")
        .Attribute(Platform::ContentCheck<&Pool::CheckContent>())
        .Field<&Pool::max_>("max", Platform::Visibility::Private, Platform::SerializeField())
        .Field<&Pool::template_>("template", Platform::Visibility::Private,
                                 Platform::SerializeField())
        .Field<&Pool::associatedObjects_>("associatedObjects", Platform::Visibility::Private)
        .Field<&Pool::objectsInPool_>("objectsInPool", Platform::Visibility::Private);
}

Pool::Registry& Pool::Pools() {
    static Registry pools;
    return pools;
}

const Pool::Registry& Pool::GetPools() {
    return Pools();
}

Pool& Pool::GetPool(const std::string& poolName) {
    const auto found = Pools().find(poolName);
    if (found != Pools().end()) {
        if (Pool* pool = found->second.Get()) {
            return *pool;
        }
    }
    // Without a template and a cap it hands out only what is put into it.
    return Platform::SceneObject::Create(poolName).AddComponent<Pool>();
}

const std::string& Pool::Name() const {
    return GetSceneObject().Name();
}

void Pool::Name(std::string name) {
    GetSceneObject().Name(std::move(name));
}

void Pool::PutAllAssociatedObjects() {
    // Putting runs hooks that may change the list.
    const Members members = associatedObjects_;
    for (const Platform::Ref<PoolObjectHalper>& member : members) {
        PoolObjectHalper* obj = member.Get();
        if (obj != nullptr && !obj->IsInPool()) {
            obj->PutInPool();
        }
    }
}

void Pool::AddPoolObjects(PoolObjectHalper& obj) {
    // One pool at a time, not only "not twice in this one": an object waiting in two pools
    // would be destroyed along with either of them, and once destroyed it leaves only the pool
    // it names, so its dead place would head the other's waiting list and hold back what waits
    // behind it. The pool field is what tells, so it is set here, also for an object added from
    // code rather than by joining.
    if (obj.pool_ != nullptr) {
        throw Platform::Error("this object is already associated with the pool");
    }
    associatedObjects_.emplace_back(obj);
    obj.OnPut.Add<&Pool::HandlePut>(this);
    obj.OnTake.Add<&Pool::HandleTake>(this);
    obj.pool_ = this;
}

void Pool::RemovePoolObjects(PoolObjectHalper& obj) {
    if (obj.pool_ != this) {
        return;
    }
    const Platform::Ref<PoolObjectHalper> member(obj);
    std::erase(associatedObjects_, member);
    const auto waiting = std::find(objectsInPool_.begin(), objectsInPool_.end(), member);
    if (waiting != objectsInPool_.end()) {
        objectsInPool_.erase(waiting);
    }
    StopListening(obj);
}

PoolObjectHalper* Pool::GetObject() const {
    return objectsInPool_.empty() ? nullptr : objectsInPool_.front().Get();
}

PoolObjectHalper* Pool::TakeObject() {
    if (PoolObjectHalper* waiting = GetObject()) {
        waiting->TakeFromPool();
        return waiting;
    }
    if (AssociatedCount() >= max_ || !template_) {
        return nullptr;
    }
    PoolObjectHalper& clone = Platform::Instantiate(*template_, &GetTransform());
    // It is handed out now, so it must not enter the pool by itself before its first frame.
    clone.isInPool_ = false;
    // The clone joins by its pool name when it wakes; one that did not join this pool (an
    // inactive template, another name) is taken in here, so the cap always holds.
    if (clone.pool_ != this) {
        if (Pool* other = clone.pool_.Get()) {
            other->RemovePoolObjects(clone);
        }
        AddPoolObjects(clone);
    }
    return &clone;
}

bool Pool::TryTakeObject(PoolObjectHalper*& obj) {
    obj = TakeObject();
    return obj != nullptr;
}

void Pool::PutObject(PoolObjectHalper& obj) {
    if (obj.pool_ != this) {
        throw Platform::Error("this object is not associated with this pool");
    }
    obj.PutInPool();
}

void Pool::CheckContent(Platform::ContentFindings& findings) const {
    findings.Defines(kNameKind, GetSceneObject().Name());
}

void Pool::Awake() {
    const std::string& name = GetSceneObject().Name();
    auto [slot, added] = Pools().try_emplace(name, this);
    if (!added) {
        if (slot->second) {
            throw Platform::ArgumentException(
                "An item with the same key has already been added. Key: " + name);
        }
        slot->second = this;
    }
}

void Pool::OnDestroy() {
    std::erase_if(Pools(), [this](const auto& entry) { return entry.second == this; });
    for (const Platform::Ref<PoolObjectHalper>& waiting : objectsInPool_) {
        if (PoolObjectHalper* obj = waiting.Get()) {
            Platform::Destroy(obj->GetSceneObject());
        }
    }
    for (const Platform::Ref<PoolObjectHalper>& member : associatedObjects_) {
        if (PoolObjectHalper* obj = member.Get()) {
            StopListening(*obj);
        }
    }
    associatedObjects_.clear();
    objectsInPool_.clear();
}

void Pool::HandlePut(PoolObjectHalper& obj) {
    objectsInPool_.push_back(Platform::Ref<PoolObjectHalper>(obj));
}

void Pool::HandleTake(PoolObjectHalper& obj) {
    const auto found = std::find(objectsInPool_.begin(), objectsInPool_.end(),
                                 Platform::Ref<PoolObjectHalper>(obj));
    if (found != objectsInPool_.end()) {
        objectsInPool_.erase(found);
    }
}

void Pool::StopListening(PoolObjectHalper& obj) {
    obj.OnPut.Remove<&Pool::HandlePut>(this);
    obj.OnTake.Remove<&Pool::HandleTake>(this);
    obj.pool_ = nullptr;
}

}  // namespace VORKEngine::PoolSystem
