#pragma once

#include <mutex>

#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace VORKEngine::Singletons {

// Base of the manager components that exist once. Instance finds the first such component in
// the loaded scenes or, failing that, creates one on an object of its own that survives scene
// loads. Duplicates are left alone. The template adds no fields, so T names
// ::Platform::SceneComponent as its reflected base.
template <class T>
class ScSingleton : public Platform::SceneComponent {
public:
    static T& Instance();

protected:
    ScSingleton() = default;

private:
    static T& Create();

    // Re-entrant: T's creation hook may ask for its own instance while it is being created.
    inline static std::recursive_mutex m_Lock;
    // A destroyed instance reads as none, so the next access looks again.
    inline static Platform::Ref<T> m_Instance;
};

template <class T>
T& ScSingleton<T>::Instance() {
    const std::lock_guard lock(m_Lock);
    if (T* instance = m_Instance.Get()) {
        return *instance;
    }
    m_Instance = Platform::SceneManager::FindFirstComponent<T>();
    if (T* found = m_Instance.Get()) {
        return *found;
    }
    // Stored only once the creation hook has returned: a request from inside the hook finds
    // the new component by the search above.
    T& created = Create();
    m_Instance = created;
    return created;
}

template <class T>
T& ScSingleton<T>::Create() {
    Platform::SceneObject& object = Platform::SceneObject::Create();
    T& component = object.AddComponent<T>();
    object.Name(Platform::TypeOf<T>().QualifiedName() + " (ScSingleton)");
    // The creation hook may have given the object a parent; only roots can survive loads.
    if (object.GetTransform().Parent() == nullptr) {
        Platform::SceneManager::MarkToSurviveLoads(object);
    }
    return component;
}

}  // namespace VORKEngine::Singletons
