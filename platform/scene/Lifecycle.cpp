#include "platform/scene/Lifecycle.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/RunState.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TimeState.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

struct State {
    std::vector<std::unique_ptr<SceneObject>> objects;
    // Per update hook, the created components whose type overrides it, in creation order;
    // destroyed ones leave a hole until compaction.
    std::array<std::vector<SceneComponent*>, kUpdateHookCount> hooked;
    std::vector<SceneComponent*> pendingStarts;
    std::vector<Ref<SceneObject>> destroyObjects;
    std::vector<Ref<SceneComponent>> destroyComponents;
    size_t holes = 0;
    int dispatchDepth = 0;
    bool flushing = false;
};

State& St() {
    return RunState::Part<State>();
}

using Hook = void (SceneComponent::*)();

// What the hook throws is logged, so one failing component does not stop the others; false when
// it threw. Inlined: the update phases call it for every component, most of whose hooks do
// nothing.
[[gnu::always_inline]] inline bool Invoke(SceneComponent& component, Hook hook, const char* name) {
    try {
        (component.*hook)();
        return true;
    } catch (const std::exception& e) {
        Log::Warning(std::string(name) + " of " + LogName(component.GetSceneObject()) +
                     " failed: " + e.what());
        return false;
    }
}

bool Call(SceneComponent& component, Hook hook, const char* name) {
    Lifecycle::DispatchScope scope;
    return Invoke(component, hook, name);
}

// The object's components first, then its children's, in hierarchy order; hooks may add or
// remove components and children, so indices are re-checked every step.
void CallOnTree(SceneObject& object, Hook hook, const char* name) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        SceneComponent& component = object.ComponentAt(i);
        if (component.IsActiveAndEnabled()) {
            Call(component, hook, name);
        }
    }
    const Transform& t = object.GetTransform();
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        CallOnTree(t.GetChild(i).GetSceneObject(), hook, name);
    }
}

bool ShouldDefer() {
    return TimeState::Get().inFrame || St().dispatchDepth > 0;
}

}  // namespace

// Every list remembers where the component is, so forgetting it costs the same however many
// components there are.
void Lifecycle::ForgetComponent(SceneComponent& component) {
    State& s = St();
    for (size_t h = 0; h < kUpdateHookCount; ++h) {
        auto& list = s.hooked[h];
        const uint32_t at = component.hookIndex_[h];
        if (component.created_ && at < list.size() && list[at] == &component) {
            list[at] = nullptr;
            ++s.holes;
        }
    }
    const uint32_t start = component.startIndex_;
    if (component.startQueued_ && start < s.pendingStarts.size() &&
        s.pendingStarts[start] == &component) {
        s.pendingStarts[start] = nullptr;
    }
}

void Lifecycle::RemoveRoot(SceneObject& root, Scene& scene) {
    // Looked for from both ends: loading adds and removes roots at the back, unloading takes
    // them from the front, and either way the root is found at once.
    auto& roots = scene.roots_;
    for (size_t front = 0, back = roots.size(); front < back; ++front) {
        --back;
        if (roots[back] == &root) {
            roots.erase(roots.begin() + static_cast<std::ptrdiff_t>(back));
            return;
        }
        if (roots[front] == &root) {
            roots.erase(roots.begin() + static_cast<std::ptrdiff_t>(front));
            return;
        }
    }
}

Lifecycle::DispatchScope::DispatchScope() {
    ++St().dispatchDepth;
}

Lifecycle::DispatchScope::~DispatchScope() {
    State& s = St();
    if (--s.dispatchDepth == 0 && !TimeState::Get().inFrame) {
        FlushDestroyed();
    }
}

SceneObject& Lifecycle::NewObject(Scene& scene) {
    State& s = St();
    auto object = std::unique_ptr<SceneObject>(new SceneObject(""));
    object->storeIndex_ = static_cast<uint32_t>(s.objects.size());
    SceneObject& ref = *object;
    s.objects.push_back(std::move(object));
    ref.scene_ = &scene;
    scene.roots_.push_back(&ref);
    return ref;
}

void Lifecycle::RefreshComponent(SceneComponent& c) {
    // Destruction asked for by these hooks waits until the whole cascade is done.
    DispatchScope scope;
    State& s = St();
    SceneObject& object = *c.owner_;
    if (c.destroying_ || c.awakeFailed_) {
        return;
    }
    if (!c.created_ && object.activeInHierarchy_) {
        c.created_ = true;
        // A component is called only the update hooks its type has: most have none of them.
        for (size_t h = 0; h < kUpdateHookCount; ++h) {
            if ((c.hooks_ & UpdateHookBit(static_cast<UpdateHook>(h))) != 0) {
                c.hookIndex_[h] = static_cast<uint32_t>(s.hooked[h].size());
                s.hooked[h].push_back(&c);
            }
        }
        if (!Call(c, &SceneComponent::Awake, "Awake")) {
            // Half made: no later hook may count on what Awake did not finish, nor may a
            // routine it started before it threw.
            c.awakeFailed_ = true;
            RoutineScheduler::StopAllOf(c);
            ForgetComponent(c);
            return;
        }
    }
    const bool shouldBeEnabled =
        c.created_ && c.enabled_ && object.activeInHierarchy_ && !c.destroying_;
    if (shouldBeEnabled && !c.enableDelivered_) {
        c.enableDelivered_ = true;
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            c.startIndex_ = static_cast<uint32_t>(s.pendingStarts.size());
            s.pendingStarts.push_back(&c);
        }
        Call(c, &SceneComponent::OnEnable, "OnEnable");
    } else if (!shouldBeEnabled && c.enableDelivered_) {
        c.enableDelivered_ = false;
        Call(c, &SceneComponent::OnDisable, "OnDisable");
    }
}

void Lifecycle::UpdateActivityFlags(SceneObject& object) {
    const Transform* parent = object.transform_->parent_;
    const Scene* scene = object.GetScene();
    const bool parentActive = parent != nullptr ? parent->GetSceneObject().activeInHierarchy_
                                                : scene != nullptr && scene->IsLoaded();
    const bool active = object.activeSelf_ && parentActive && !object.destroying_;
    const bool wasActive = object.activeInHierarchy_;
    object.activeInHierarchy_ = active;
    if (wasActive && !active) {
        RoutineScheduler::StopAllOf(object);
    }
    const Transform& t = *object.transform_;
    for (size_t i = 0; i < t.children_.size(); ++i) {
        UpdateActivityFlags(t.children_[i]->GetSceneObject());
    }
}

void Lifecycle::DeliverHooks(SceneObject& object) {
    // Hooks may add or remove components and children; indices are re-checked every step.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        RefreshComponent(*object.components_[i]);
    }
    const Transform& t = *object.transform_;
    for (size_t i = 0; i < t.children_.size(); ++i) {
        DeliverHooks(t.children_[i]->GetSceneObject());
    }
}

void Lifecycle::RefreshActivity(SceneObject& object) {
    DispatchScope scope;
    // The whole tree changes activity first, so that hooks see their siblings as they are.
    UpdateActivityFlags(object);
    DeliverHooks(object);
}

void Lifecycle::Reparent(SceneObject& object, Transform* parent) {
    Transform& t = *object.transform_;
    // Read before detaching: a child finds its scene through its root.
    Scene* scene = object.GetScene();
    if (t.parent_ == nullptr) {
        if (object.scene_ != nullptr) {
            RemoveRoot(object, *object.scene_);
        }
    } else {
        t.DetachFromParent();
    }
    if (parent != nullptr) {
        object.scene_ = nullptr;
        t.parent_ = parent;
        parent->children_.push_back(&t);
    } else {
        // A detached child becomes a root of the scene it was in.
        object.scene_ = scene;
        scene->roots_.push_back(&object);
    }
}

Scene* SceneObject::GetScene() const {
    const Transform* t = transform_;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return t->GetSceneObject().scene_;
}

void Lifecycle::DeliverParentChanging(SceneObject& object) {
    CallOnTree(object, &SceneComponent::OnBeforeTransformParentChanged,
               "OnBeforeTransformParentChanged");
}

void Lifecycle::DeliverParentChanged(SceneObject& object) {
    CallOnTree(object, &SceneComponent::OnTransformParentChanged, "OnTransformParentChanged");
}

void Lifecycle::MoveRootToScene(SceneObject& root, Scene& scene) {
    if (root.scene_ == &scene) {
        return;
    }
    RemoveRoot(root, *root.scene_);
    root.scene_ = &scene;
    scene.roots_.push_back(&root);
    RefreshActivity(root);
}

size_t Lifecycle::RootIndex(const SceneObject& root) {
    const auto& roots = root.scene_->roots_;
    return static_cast<size_t>(std::find(roots.begin(), roots.end(), &root) - roots.begin());
}

void Lifecycle::RequestDestroy(SceneObject& object) {
    if (object.destroying_) {
        return;
    }
    if (ShouldDefer()) {
        if (!object.destroyRequested_) {
            object.destroyRequested_ = true;
            St().destroyObjects.emplace_back(&object);
        }
        return;
    }
    DestroyNow(object);
}

void Lifecycle::RequestDestroy(SceneComponent& component) {
    if (component.destroying_) {
        return;
    }
    if (ShouldDefer()) {
        if (!component.destroyRequested_) {
            component.destroyRequested_ = true;
            St().destroyComponents.emplace_back(&component);
        }
        return;
    }
    DestroyComponentNow(component);
}

void Lifecycle::DestroyComponentNow(SceneComponent& component) {
    if (component.destroying_) {
        return;
    }
    DispatchScope scope;
    SceneObject& object = *component.owner_;
    component.destroying_ = true;
    RoutineScheduler::StopAllOf(component);
    if (component.enableDelivered_) {
        component.enableDelivered_ = false;
        Call(component, &SceneComponent::OnDisable, "OnDisable");
    }
    if (component.created_ && !component.awakeFailed_) {
        Call(component, &SceneComponent::OnDestroy, "OnDestroy");
    }
    ForgetComponent(component);
    auto& list = object.components_;
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const auto& p) { return p.get() == &component; });
    // Freed when this scope ends, after the list no longer names it.
    std::unique_ptr<SceneComponent> owned = std::move(*it);
    list.erase(it);
}

namespace {

void MarkDestroying(SceneObject& object, std::vector<SceneObject*>& subtree) {
    subtree.push_back(&object);
    const Transform& t = object.GetTransform();
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        MarkDestroying(t.GetChild(i).GetSceneObject(), subtree);
    }
}

}  // namespace

void Lifecycle::DestroyNow(SceneObject& object) {
    if (object.destroying_) {
        return;
    }
    DispatchScope scope;
    State& s = St();
    object.destroying_ = true;
    // Disabling first: every enabled component hears OnDisable before any OnDestroy.
    RefreshActivity(object);
    std::vector<SceneObject*> subtree;
    MarkDestroying(object, subtree);
    // Parent before children, the hierarchy order of every other hook on a tree: a parent
    // tearing down what it made finds its children whole, as their own OnDestroy has not run
    // yet. Nothing is unlinked or freed before the last hook, so children still reach it too.
    for (SceneObject* o : subtree) {
        o->destroying_ = true;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            SceneComponent& c = *o->components_[i];
            c.destroying_ = true;
            if (c.created_ && !c.awakeFailed_) {
                Call(c, &SceneComponent::OnDestroy, "OnDestroy");
            }
        }
    }
    // Hooks may have added children under the dying tree; they go with it.
    subtree.clear();
    MarkDestroying(object, subtree);
    Transform& t = *object.transform_;
    if (t.parent_ != nullptr) {
        t.DetachFromParent();
    } else if (object.scene_ != nullptr) {
        RemoveRoot(object, *object.scene_);
        object.scene_ = nullptr;
    }
    for (SceneObject* o : subtree) {
        for (const auto& c : o->components_) {
            ForgetComponent(*c);
        }
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        SceneObject* o = *it;
        const uint32_t index = o->storeIndex_;
        // Swap-remove from the store keeps removal O(1).
        std::unique_ptr<SceneObject> owned = std::move(s.objects[index]);
        if (index + 1 != s.objects.size()) {
            s.objects[index] = std::move(s.objects.back());
            s.objects[index]->storeIndex_ = index;
        }
        s.objects.pop_back();
    }
}

void Lifecycle::FlushDestroyed() {
    State& s = St();
    if (s.flushing) {
        return;
    }
    s.flushing = true;
    // Destruction hooks may ask for more destruction; keep going until both queues are dry.
    while (!s.destroyObjects.empty() || !s.destroyComponents.empty()) {
        for (size_t i = 0; i < s.destroyComponents.size(); ++i) {
            if (SceneComponent* c = s.destroyComponents[i].Get()) {
                DestroyComponentNow(*c);
            }
        }
        s.destroyComponents.clear();
        for (size_t i = 0; i < s.destroyObjects.size(); ++i) {
            if (SceneObject* o = s.destroyObjects[i].Get()) {
                DestroyNow(*o);
            }
        }
        s.destroyObjects.clear();
    }
    if (s.holes > 0 && s.dispatchDepth == 0) {
        for (size_t h = 0; h < kUpdateHookCount; ++h) {
            auto& list = s.hooked[h];
            std::erase(list, nullptr);
            for (size_t i = 0; i < list.size(); ++i) {
                list[i]->hookIndex_[h] = static_cast<uint32_t>(i);
            }
        }
        s.holes = 0;
    }
    s.flushing = false;
}

}  // namespace Platform

namespace Platform {
namespace {

void RunUpdatePhase(UpdateHook phase, Hook hook, const char* name) {
    const auto& list = St().hooked[static_cast<size_t>(phase)];
    // One scope for the whole phase rather than one per component: the phases run inside a
    // frame, where destruction waits for the frame's end either way, so a scope per component
    // would only add its two look-ups of the run state to every hook.
    Lifecycle::DispatchScope scope;
    // Components created during the phase wait for their start; the size is taken once.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        SceneComponent* c = list[i];
        if (c != nullptr && c->IsActiveAndEnabled() && c->HasStarted()) {
            Invoke(*c, hook, name);
        }
    }
}

}  // namespace

void Lifecycle::RunStarts() {
    State& s = St();
    // Components enabled by a Start join this same pass, so the size is read every step.
    for (size_t i = 0; i < s.pendingStarts.size(); ++i) {
        SceneComponent* c = s.pendingStarts[i];
        if (c == nullptr) {
            continue;
        }
        c->startQueued_ = false;
        if (!c->started_ && c->enableDelivered_) {
            c->started_ = true;
            Call(*c, &SceneComponent::Start, "Start");
        }
    }
    s.pendingStarts.clear();
}

void Lifecycle::RunFixedUpdates() {
    RunUpdatePhase(UpdateHook::FixedUpdate, &SceneComponent::FixedUpdate, "FixedUpdate");
}

void Lifecycle::RunUpdates() {
    RunUpdatePhase(UpdateHook::Update, &SceneComponent::Update, "Update");
}

void Lifecycle::RunLateUpdates() {
    RunUpdatePhase(UpdateHook::LateUpdate, &SceneComponent::LateUpdate, "LateUpdate");
}

size_t Lifecycle::LiveObjectCount() {
    return St().objects.size();
}

void Lifecycle::DestroyAll() {
    State& s = St();
    while (!s.objects.empty()) {
        SceneObject& last = *s.objects.back();
        DestroyNow(last.GetTransform().Root().GetSceneObject());
    }
    s.destroyObjects.clear();
    s.destroyComponents.clear();
    for (auto& list : s.hooked) {
        list.clear();
    }
    s.pendingStarts.clear();
    s.holes = 0;
}

}  // namespace Platform
