#pragma once

#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace Platform {

class SceneComponent;
class SceneObject;
class TypeInfo;

// The scenes of the run: the loaded ones in load order, the active one new objects go to, and
// the persistent scene whose objects survive scene loads.
class SceneManager {
public:
    static Scene& ActiveScene();
    static void SetActiveScene(Scene& scene);
    static Scene& PersistentScene();

    // An empty scene; loaded scenes are live at once, unloaded ones stay inert until
    // MarkLoaded (the content loader builds scenes and holds templates this way).
    static Scene& CreateScene(std::string name, std::string path = {}, bool loaded = true);
    // Makes an inert scene live: its objects run their creation hooks, root by root in order.
    static void MarkLoaded(Scene& scene);
    // Destroys every object of the scene (deferred inside a frame) and forgets the scene.
    static void Unload(Scene& scene);
    // Unloads every loaded scene except the persistent one.
    static void UnloadAllButPersistent();
    static size_t SceneCount();
    static Scene& SceneAt(size_t index);

    // Moves a root object, with its children, to the persistent scene. Only roots can.
    static void MarkToSurviveLoads(SceneObject& root);

    // First component of the type on an object active in the hierarchy, searching loaded
    // scenes in load order (the persistent scene last), roots in order, depth first.
    static SceneComponent* FindFirstComponent(const TypeInfo& type);
    template <class T>
    static T* FindFirstComponent();

    // Forgets unloaded scenes whose objects are all gone; the frame loop calls it.
    static void CollectUnloaded();

private:
    template <class Match>
    static SceneComponent* FindFirst(const Match& match);
};

}  // namespace Platform

#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {

template <class Match>
SceneComponent* SceneManager::FindFirst(const Match& match) {
    struct Walker {
        const Match& match;
        SceneComponent* Visit(const SceneObject& object) const {
            if (!object.ActiveInHierarchy()) {
                return nullptr;
            }
            for (size_t i = 0; i < object.ComponentCount(); ++i) {
                if (match(object.ComponentAt(i))) {
                    return &object.ComponentAt(i);
                }
            }
            const Transform& t = object.GetTransform();
            for (size_t i = 0; i < t.ChildCount(); ++i) {
                if (SceneComponent* found = Visit(t.GetChild(i).GetSceneObject())) {
                    return found;
                }
            }
            return nullptr;
        }
    };
    const Walker walker{match};
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t s = 0; s < SceneCount(); ++s) {
            const Scene& scene = SceneAt(s);
            if (!scene.IsLoaded() || scene.IsPersistent() != (pass == 1)) {
                continue;
            }
            for (size_t r = 0; r < scene.RootCount(); ++r) {
                if (SceneComponent* found = walker.Visit(scene.RootAt(r))) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

template <class T>
T* SceneManager::FindFirstComponent() {
    return static_cast<T*>(
        FindFirst([](const SceneComponent& c) { return dynamic_cast<const T*>(&c) != nullptr; }));
}

}  // namespace Platform
