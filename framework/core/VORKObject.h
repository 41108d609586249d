#pragma once

#include <string>

#include "framework/containers/SerializableDictionary.h"
#include "framework/core/SerializableType.h"
#include "framework/core/VORKBehavior.h"
#include "platform/core/Ref.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
class Transform;
}

namespace VORKEngine {

// Caches the components of its object by type and reads and writes named values of the
// object's VORKBehavior components. On creation it caches the first behaviour (any component
// that is not the platform's own) of each runtime type; anything else is cached on first
// request.
class VORKObject final : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(VORKObject, ::Platform::SceneComponent)

    using ComponentsCache =
        SerializableDictionary<SerializableType, Platform::Ref<Platform::SceneComponent>>;

    // The component cached under exactly T, else the object's first T, which is then cached
    // under T; none when the object has no T. An entry is never refreshed: once its component
    // is destroyed it reads none, even when the object has another T.
    template <class T>
    T* GetCachedComponent();

    // Adds a new T to the object without caching it.
    template <class T>
    T& AddComponent() {
        return GetSceneObject().AddComponent<T>();
    }

    // Clones source as a child of source itself, at source's world pose.
    static VORKObject& CreateObject(const Platform::SceneObject& source);
    // Clones source at the given world pose under parent (a root of the active scene when
    // null). The clone is given a VORKObject if it has none.
    static VORKObject& CreateObject(const Platform::SceneObject& source, Platform::Vec3 position,
                                    Platform::Quat rotation, Platform::Transform* parent);

    // Reads a named value of the behaviour cached under behaviorType, as exactly T. False for a
    // type that is not a VORKBehavior, a destroyed behaviour or a field it does not know;
    // KeyNotFoundException when nothing is cached under the type; InvalidCastException when
    // the value is not a T.
    template <class T>
    bool TryGetValue(const SerializableType& behaviorType, const std::string& fieldName, T& result);
    // Writes a named value of the behaviour cached under behaviorType; false and failures as
    // for TryGetValue.
    template <class T>
    bool TrySetValue(const SerializableType& behaviorType, const std::string& fieldName,
                     const T& newValue);

protected:
    void Awake() override;

private:
    // None when behaviorType is not a VORKBehavior or its cached behaviour is gone.
    VORKBehavior* CachedBehavior(const SerializableType& behaviorType);

    ComponentsCache componentsCache;
};

template <class T>
T* VORKObject::GetCachedComponent() {
    // Made once per type: a key holds its name as a string.
    static const SerializableType key(Platform::TypeOf<T>());
    Platform::Ref<Platform::SceneComponent> cached;
    const bool hasEntry = componentsCache.TryGetValue(key, cached);
    if (hasEntry) {
        return dynamic_cast<T*>(cached.Get());
    }
    T* found = GetSceneObject().GetComponent<T>();
    if (found != nullptr) {
        componentsCache.Set(key, Platform::Ref<Platform::SceneComponent>(found));
    }
    return found;
}

template <class T>
bool VORKObject::TryGetValue(const SerializableType& behaviorType, const std::string& fieldName,
                             T& result) {
    result = T{};
    VORKBehavior* behavior = CachedBehavior(behaviorType);
    return behavior != nullptr && behavior->TryGetValue(fieldName, result);
}

template <class T>
bool VORKObject::TrySetValue(const SerializableType& behaviorType, const std::string& fieldName,
                             const T& newValue) {
    VORKBehavior* behavior = CachedBehavior(behaviorType);
    return behavior != nullptr && behavior->TrySetValue(fieldName, newValue);
}

}  // namespace VORKEngine
