#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RingBuffer.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {
class ContentFindings;
}

namespace VORKEngine::PoolSystem {

class PoolObjectHalper;

// A named pool of reusable objects, registered for the whole run under its object's name.
// Objects put into it are deactivated and wait in the order they came; a take hands out the
// one that waited longest, or clones the template while fewer than max objects belong to the
// pool. The pool owns what is in it: destroying the pool destroys the objects waiting in it.
class Pool : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Pool, ::Platform::SceneComponent)

    using Registry = std::map<std::string, Platform::Ref<Pool>, std::less<>>;
    using Members = std::vector<Platform::Ref<PoolObjectHalper>>;
    // Put in at the back, taken from the front, both in constant time.
    using Waiting = Platform::RingBuffer<Platform::Ref<PoolObjectHalper>>;

    // What pool names are in the content check: objects with a Pool and poolable objects define
    // them, and whoever takes from a pool by name uses one.
    static constexpr const char* kNameKind = "pool";

    static const Registry& GetPools();
    // The registered pool of that name; without one, a new empty pool object of that name.
    static Pool& GetPool(const std::string& poolName);

    // The pool object's name; renaming does not move the registration.
    const std::string& Name() const;
    void Name(std::string name);

    int32_t InPoolCount() const { return static_cast<int32_t>(objectsInPool_.size()); }
    int32_t OutPoolCount() const { return AssociatedCount() - InPoolCount(); }
    int32_t AssociatedCount() const { return static_cast<int32_t>(associatedObjects_.size()); }
    int32_t Count() const { return InPoolCount(); }
    // Every object that belongs to the pool, in the order they joined.
    const Members& GetAssociatedObjects() const { return associatedObjects_; }
    // The objects waiting in the pool, longest waiting first.
    const Waiting& GetObjectsInPool() const { return objectsInPool_; }

    void PutAllAssociatedObjects();
    // An object belongs to one pool at a time; Error when it already belongs to one.
    void AddPoolObjects(PoolObjectHalper& obj);
    // Lets the object go, also out of the waiting list: the pool no longer hears its takes.
    void RemovePoolObjects(PoolObjectHalper& obj);

    // What the next take would hand out from the pool, without taking it; none when empty.
    PoolObjectHalper* GetObject() const;
    // None when the pool is empty and cannot grow. A fresh clone is returned as the template
    // made it, without a reset or OnTake.
    PoolObjectHalper* TakeObject();
    template <class T>
    T* TakeObject();
    bool TryTakeObject(PoolObjectHalper*& obj);
    template <class T>
    bool TryTakeObject(T*& obj);
    // Error when the object does not belong to this pool.
    void PutObject(PoolObjectHalper& obj);

    void CheckContent(Platform::ContentFindings& findings) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Registry& Pools();

    void HandlePut(PoolObjectHalper& obj);
    void HandleTake(PoolObjectHalper& obj);
    void StopListening(PoolObjectHalper& obj);

    int32_t max_ = 0;
    Platform::Ref<PoolObjectHalper> template_;
    Members associatedObjects_;
    Waiting objectsInPool_;
};

}  // namespace VORKEngine::PoolSystem

#include "framework/core/PoolObjectHalper.h"

namespace VORKEngine::PoolSystem {

template <class T>
T* Pool::TakeObject() {
    PoolObjectHalper* taken = TakeObject();
    return taken != nullptr ? taken->template GetComponent<T>() : nullptr;
}

template <class T>
bool Pool::TryTakeObject(T*& obj) {
    obj = TakeObject<T>();
    return obj != nullptr;
}

}  // namespace VORKEngine::PoolSystem
