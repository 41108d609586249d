#pragma once

#include "platform/core/Errors.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

// The component of type T on owner's own object. A unit put together without one fails on
// creation with an InvalidOperationException naming both, rather than on its first order.
template <class T>
T& RequiredComponent(const Platform::SceneComponent& owner) {
    T* found = owner.GetComponent<T>();
    if (found == nullptr) {
        throw Platform::InvalidOperationException(
            owner.GetType().ShortName() + " of '" + owner.GetSceneObject().Name() + "' has no " +
            Platform::TypeOf<T>().ShortName() + " on its object");
    }
    return *found;
}
