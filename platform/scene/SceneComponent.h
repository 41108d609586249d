#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/Routine.h"

namespace Platform {

class Collider;
class Collider2D;
class Collision;
class Collision2D;
class SceneObject;
class Transform;

// The hooks called every physics step or frame. The lifecycle keeps one list per hook, of only
// the components whose type overrides it.
enum class UpdateHook : uint8_t { FixedUpdate, Update, LateUpdate };
inline constexpr size_t kUpdateHookCount = 3;

constexpr uint32_t UpdateHookBit(UpdateHook hook) {
    return uint32_t{1} << static_cast<uint32_t>(hook);
}

// The hooks called for contacts after each physics step. Delivery passes over the components
// whose type does not override the hook at hand.
enum class ContactHook : uint8_t {
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter2D,
    TriggerExit2D,
    CollisionEnter2D,
    CollisionStay2D,
    CollisionExit2D,
};

// A type's traits hold the contact hooks' bits above the update hooks' ones.
constexpr uint32_t ContactHookBit(ContactHook hook) {
    return uint32_t{1} << (kUpdateHookCount + static_cast<uint32_t>(hook));
}

// Base of every per-object component. The platform calls the hooks below at fixed moments:
//   Awake        on creation: when added to an object active in the hierarchy, otherwise at the
//                object's first activation; loaded and cloned trees run it after the whole tree
//                exists, object by object in hierarchy order, each component followed by its
//                OnEnable.
//   OnEnable /   whenever the component's effective activity (its own flag and its object's
//   OnDisable    activity in the hierarchy) changes, at once.
//   Start        once, at the start of the next frame's update phase, if enabled by then.
//   FixedUpdate  each physics step; Update each frame; LateUpdate after each frame's updates;
//                only for started, enabled components of active objects, in creation order.
//   OnDestroy    when the destruction of the component or its object runs, after OnDisable.
//   OnTrigger*/OnCollision* Enter, Stay, Exit (2D: Enter, Exit, and OnCollisionStay2D) after
//                each physics step.
//   OnBeforeTransformParentChanged / OnTransformParentChanged
//                just before and just after the parent of the object or of one of its
//                ancestors changes, for the components enabled at that moment.
// A hook that throws is logged and does not stop the frame. A component whose Awake throws is
// left half made: it stays on its object but hears no hook after that, OnDestroy included, and
// never counts as active and enabled.
class SceneComponent : public Object {
public:
    VORK_REFLECT_OBJECT(SceneComponent, ::Platform::Object)
    // Every component type's TypeInfo records the update and contact hooks it overrides.
    using TraitsRoot = SceneComponent;

    SceneComponent() = default;

    SceneObject& GetSceneObject() const { return *owner_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void Enabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const { return enableDelivered_; }
    bool HasStarted() const { return started_; }
    bool AwakeFailed() const { return awakeFailed_; }
    bool IsDestroyRequested() const { return destroyRequested_; }

    template <class T>
    T* GetComponent() const;

    // Runs the routine's first step now; it stops when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnBeforeTransformParentChanged() {}
    virtual void OnTransformParentChanged() {}

private:
    friend class ContactHooks;
    friend class Lifecycle;
    friend class SceneObject;
    friend class RoutineScheduler;

    SceneObject* owner_ = nullptr;
    // Where the component stands in the list of each update hook its type overrides.
    std::array<uint32_t, kUpdateHookCount> hookIndex_{};
    uint32_t startIndex_ = 0;
    uint32_t runningRoutines_ = 0;
    // UpdateHookBit and ContactHookBit of every hook the component's type overrides.
    uint32_t hooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool enableDelivered_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool awakeFailed_ = false;
    bool destroyRequested_ = false;
    bool destroying_ = false;
};

namespace Detail {

template <class Hook>
struct HookOwner;
template <class Owner, class... Args>
struct HookOwner<void (Owner::*)(Args...)> {
    using Type = Owner;
};

}  // namespace Detail

// The hooks T overrides, itself or through a base: a hook nobody overrides is still a member of
// SceneComponent.
template <class T>
struct DerivedTraits<SceneComponent, T> {
    template <class Hook>
    static constexpr uint32_t BitIfOverridden(Hook, uint32_t bit) {
        return std::is_same_v<typename Detail::HookOwner<Hook>::Type, SceneComponent> ? 0 : bit;
    }
    static constexpr uint32_t Value() {
        return BitIfOverridden(&T::FixedUpdate, UpdateHookBit(UpdateHook::FixedUpdate)) |
               BitIfOverridden(&T::Update, UpdateHookBit(UpdateHook::Update)) |
               BitIfOverridden(&T::LateUpdate, UpdateHookBit(UpdateHook::LateUpdate)) |
               BitIfOverridden(&T::OnTriggerEnter, ContactHookBit(ContactHook::TriggerEnter)) |
               BitIfOverridden(&T::OnTriggerStay, ContactHookBit(ContactHook::TriggerStay)) |
               BitIfOverridden(&T::OnTriggerExit, ContactHookBit(ContactHook::TriggerExit)) |
               BitIfOverridden(&T::OnCollisionEnter, ContactHookBit(ContactHook::CollisionEnter)) |
               BitIfOverridden(&T::OnCollisionStay, ContactHookBit(ContactHook::CollisionStay)) |
               BitIfOverridden(&T::OnCollisionExit, ContactHookBit(ContactHook::CollisionExit)) |
               BitIfOverridden(&T::OnTriggerEnter2D, ContactHookBit(ContactHook::TriggerEnter2D)) |
               BitIfOverridden(&T::OnTriggerExit2D, ContactHookBit(ContactHook::TriggerExit2D)) |
               BitIfOverridden(&T::OnCollisionEnter2D,
                               ContactHookBit(ContactHook::CollisionEnter2D)) |
               BitIfOverridden(&T::OnCollisionStay2D,
                               ContactHookBit(ContactHook::CollisionStay2D)) |
               BitIfOverridden(&T::OnCollisionExit2D,
                               ContactHookBit(ContactHook::CollisionExit2D));
    }
};

}  // namespace Platform

#include "platform/scene/SceneObject.h"

namespace Platform {

template <class T>
T* SceneComponent::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace Platform
