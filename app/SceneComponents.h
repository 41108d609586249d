#pragma once

#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace App {

// Every component of type T in the scene, active or not, in scene order: roots in order, each
// object before its children. The locations wait deactivated until they are played, and the
// screens' buttons while their screen is hidden.
template <class T>
std::vector<T*> ComponentsInScene(const Platform::Scene& scene) {
    std::vector<T*> found;
    std::vector<const Platform::SceneObject*> stack;
    for (size_t r = scene.RootCount(); r > 0; --r) {
        stack.push_back(&scene.RootAt(r - 1));
    }
    while (!stack.empty()) {
        const Platform::SceneObject& object = *stack.back();
        stack.pop_back();
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            if (auto* component = dynamic_cast<T*>(&object.ComponentAt(i))) {
                found.push_back(component);
            }
        }
        const Platform::Transform& t = object.GetTransform();
        for (size_t i = t.ChildCount(); i > 0; --i) {
            stack.push_back(&t.GetChild(i - 1).GetSceneObject());
        }
    }
    return found;
}

}  // namespace App
