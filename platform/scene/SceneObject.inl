#pragma once

#include "platform/scene/SceneComponent.h"
#include "platform/scene/Transform.h"

namespace Platform {

template <class T>
T& SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<SceneComponent, T>, "components derive from SceneComponent");
    return static_cast<T&>(Attach(std::make_unique<T>()));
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
    for (const Transform* t = transform_; t != nullptr; t = t->Parent()) {
        if (T* found = t->GetSceneObject().template GetComponent<T>()) {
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
    for (size_t i = 0; i < transform_->ChildCount(); ++i) {
        if (T* found = transform_->GetChild(i).GetSceneObject().template GetComponentInChildren<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace Platform
