#pragma once

#include <cstddef>
#include <exception>

#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

class Collision;
class Collision2D;

// One contact hook: the member to call, its bit in a type's traits and its name for the log.
template <class Arg>
struct ContactHookCall {
    void (SceneComponent::*call)(Arg&);
    ContactHook hook;
    const char* name;
};

// The contact hooks are protected members of SceneComponent; a class derived from it may name
// them, and the names work on any component. Never instantiated.
class ContactHooks final : public SceneComponent {
public:
    ContactHooks() = delete;

    using Trigger = ContactHookCall<Collider>;
    using Contact = ContactHookCall<const Collision>;
    using Trigger2D = ContactHookCall<Collider2D>;
    using Contact2D = ContactHookCall<const Collision2D>;

    static constexpr Trigger kTriggerEnter{&ContactHooks::OnTriggerEnter,
                                           ContactHook::TriggerEnter, "OnTriggerEnter"};
    static constexpr Trigger kTriggerStay{&ContactHooks::OnTriggerStay, ContactHook::TriggerStay,
                                          "OnTriggerStay"};
    static constexpr Trigger kTriggerExit{&ContactHooks::OnTriggerExit, ContactHook::TriggerExit,
                                          "OnTriggerExit"};
    static constexpr Contact kCollisionEnter{&ContactHooks::OnCollisionEnter,
                                             ContactHook::CollisionEnter, "OnCollisionEnter"};
    static constexpr Contact kCollisionStay{&ContactHooks::OnCollisionStay,
                                            ContactHook::CollisionStay, "OnCollisionStay"};
    static constexpr Contact kCollisionExit{&ContactHooks::OnCollisionExit,
                                            ContactHook::CollisionExit, "OnCollisionExit"};
    static constexpr Trigger2D kTriggerEnter2D{&ContactHooks::OnTriggerEnter2D,
                                               ContactHook::TriggerEnter2D, "OnTriggerEnter2D"};
    static constexpr Trigger2D kTriggerExit2D{&ContactHooks::OnTriggerExit2D,
                                              ContactHook::TriggerExit2D, "OnTriggerExit2D"};
    static constexpr Contact2D kCollisionEnter2D{
        &ContactHooks::OnCollisionEnter2D, ContactHook::CollisionEnter2D, "OnCollisionEnter2D"};
    static constexpr Contact2D kCollisionStay2D{
        &ContactHooks::OnCollisionStay2D, ContactHook::CollisionStay2D, "OnCollisionStay2D"};
    static constexpr Contact2D kCollisionExit2D{
        &ContactHooks::OnCollisionExit2D, ContactHook::CollisionExit2D, "OnCollisionExit2D"};

    // Whether the component's type overrides the hook.
    static bool Overrides(const SceneComponent& component, ContactHook hook) {
        return (component.hooks_ & ContactHookBit(hook)) != 0;
    }
    // Whether the type of any of the object's components overrides the hook, enabled or not.
    static bool AnyOverrides(const SceneObject& object, ContactHook hook);
    // The same for a contact's collider object and, when its body sits on another, that one.
    static bool AnyOverrides(const SceneObject& colliderObject, const SceneObject* bodyObject,
                             ContactHook hook) {
        return AnyOverrides(colliderObject, hook) ||
               (bodyObject != nullptr && AnyOverrides(*bodyObject, hook));
    }
};

void ReportContactHookFailure(const char* hookName, const SceneObject& object,
                              const std::exception& error);

// Calls the hook on every enabled component of the object whose type overrides it, while the
// object is active. Hooks may destroy things (that waits for the end of the frame) or switch
// them off (seen at once).
template <class Arg>
void CallContactHook(SceneObject& object, const ContactHookCall<Arg>& hook, Arg& arg) {
    Lifecycle::DispatchScope scope;
    for (size_t i = 0; i < object.ComponentCount() && object.ActiveInHierarchy(); ++i) {
        SceneComponent& component = object.ComponentAt(i);
        if (!ContactHooks::Overrides(component, hook.hook) || !component.IsActiveAndEnabled()) {
            continue;
        }
        try {
            (component.*hook.call)(arg);
        } catch (const std::exception& error) {
            ReportContactHookFailure(hook.name, object, error);
        }
    }
}

// A contact reaches the collider's object and, when its body sits on another object, that one.
template <class Arg>
void CallContactHook(SceneObject& colliderObject, SceneObject* bodyObject,
                     const ContactHookCall<Arg>& hook, Arg& arg) {
    CallContactHook(colliderObject, hook, arg);
    if (bodyObject != nullptr && bodyObject != &colliderObject) {
        CallContactHook(*bodyObject, hook, arg);
    }
}

}  // namespace Platform
