#pragma once

#include <type_traits>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace Platform {

class Scene;
class SceneComponent;
class SceneObject;
class Transform;

// Clones an object with its children. Authored fields are copied; references that point into
// the cloned tree are redirected to the clone's counterparts, all others are kept. The whole
// clone exists before any of its creation hooks run (and they run only if it lands somewhere
// active).

// At the original's world pose, as a root of the active scene.
SceneObject& Instantiate(const SceneObject& original);
// Under parent, keeping the original's local pose, or its world pose when worldPositionStays
// (always for a null parent: the clone becomes a root of the active scene). The local scale
// is the original's in every case.
SceneObject& Instantiate(const SceneObject& original, Transform* parent,
                         bool worldPositionStays = false);
// At the given world pose, under parent (a root of the active scene when null).
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                         Transform* parent = nullptr);

// The same, returning the clone's counterpart of the given component.
template <class T, class... Args>
requires std::is_base_of_v<SceneComponent, T> T& Instantiate(const T& original, Args&&... args);

// Clones into an inert scene without placing or waking anything: the loader's building block.
SceneObject& CloneInert(const SceneObject& original, Scene& scene, Transform* parent);

namespace Detail {
// The component of clone at the same place as component is in original's tree.
SceneComponent& Counterpart(const SceneComponent& component, const SceneObject& original,
                            SceneObject& clone);
}  // namespace Detail

}  // namespace Platform

#include "platform/scene/SceneObject.h"

namespace Platform {

template <class T, class... Args>
requires std::is_base_of_v<SceneComponent, T> T& Instantiate(const T& original, Args&&... args) {
    const SceneObject& object = original.GetSceneObject();
    SceneObject& clone = Instantiate(object, std::forward<Args>(args)...);
    return static_cast<T&>(Detail::Counterpart(original, object, clone));
}

}  // namespace Platform
