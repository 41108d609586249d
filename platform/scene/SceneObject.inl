#pragma once

#include "platform/scene/SceneComponent.h"

namespace Platform {

template <class T>
T& SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<SceneComponent, T>, "components derive from SceneComponent");
    return static_cast<T&>(
        Attach(std::make_unique<T>(), DerivedTraits<SceneComponent, T>::Value()));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    out.clear();
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            out.push_back(typed);
        }
    }
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o != nullptr; o = o->ParentObject()) {
        if (T* found = o->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren() const {
    if (T* found = GetComponent<T>()) {
        return found;
    }
    for (size_t i = 0; i < ChildObjectCount(); ++i) {
        if (T* found = ChildObject(i).GetComponentInChildren<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace Platform
