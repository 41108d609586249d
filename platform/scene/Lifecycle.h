#pragma once

#include <cstddef>

namespace Platform {

class Scene;
class SceneComponent;
class SceneObject;
class Transform;

// The machinery behind the component hooks: ownership of every scene object, the update hooks'
// lists in creation order, pending starts, activity cascades and deferred destruction.
class Lifecycle {
public:
    static SceneObject& NewObject(Scene& scene);

    // Brings every component of the object and its descendants to the state its flags ask for:
    // creation on first activity, then enable or disable, at once, in hierarchy order.
    static void RefreshActivity(SceneObject& object);
    static void RefreshComponent(SceneComponent& component);
    // The two halves of RefreshActivity, for callers that change several trees at once.
    static void UpdateActivityFlags(SceneObject& object);
    static void DeliverHooks(SceneObject& object);

    static void Reparent(SceneObject& object, Transform* parent);
    // Around a change of the object's parent: the enabled components of the object and its
    // descendants hear OnBeforeTransformParentChanged, then OnTransformParentChanged.
    static void DeliverParentChanging(SceneObject& object);
    static void DeliverParentChanged(SceneObject& object);
    static void MoveRootToScene(SceneObject& root, Scene& scene);
    static size_t RootIndex(const SceneObject& root);

    // Inside a frame or a hook, destruction waits for a safe point; otherwise it runs now.
    static void RequestDestroy(SceneObject& object);
    static void RequestDestroy(SceneComponent& component);
    static void DestroyNow(SceneObject& object);
    static void DestroyComponentNow(SceneComponent& component);
    static void FlushDestroyed();

    // Frame phases.
    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();

    static size_t LiveObjectCount();
    // Every object of every scene at once, with its hooks; the platform's reset begins here.
    static void DestroyAll();

private:
    static void RemoveRoot(SceneObject& root, Scene& scene);
    static void ForgetComponent(SceneComponent& component);

public:
    // Counts nested hook calls; destruction requested inside one is deferred.
    class DispatchScope {
    public:
        DispatchScope();
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;
    };
};

}  // namespace Platform
