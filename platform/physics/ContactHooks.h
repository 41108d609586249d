#pragma once

#include <exception>

#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

class Collision;
class Collision2D;

// The contact hooks are protected members of SceneComponent; a class derived from it may name
// them, and the names work on any component. Never instantiated.
class ContactHooks final : public SceneComponent {
public:
    ContactHooks() = delete;

    using Trigger = void (SceneComponent::*)(Collider&);
    using Contact = void (SceneComponent::*)(const Collision&);
    using Trigger2D = void (SceneComponent::*)(Collider2D&);
    using Contact2D = void (SceneComponent::*)(const Collision2D&);

    static constexpr Trigger kTriggerEnter = &ContactHooks::OnTriggerEnter;
    static constexpr Trigger kTriggerStay = &ContactHooks::OnTriggerStay;
    static constexpr Trigger kTriggerExit = &ContactHooks::OnTriggerExit;
    static constexpr Contact kCollisionEnter = &ContactHooks::OnCollisionEnter;
    static constexpr Contact kCollisionStay = &ContactHooks::OnCollisionStay;
    static constexpr Contact kCollisionExit = &ContactHooks::OnCollisionExit;
    static constexpr Trigger2D kTriggerEnter2D = &ContactHooks::OnTriggerEnter2D;
    static constexpr Trigger2D kTriggerExit2D = &ContactHooks::OnTriggerExit2D;
    static constexpr Contact2D kCollisionEnter2D = &ContactHooks::OnCollisionEnter2D;
    static constexpr Contact2D kCollisionStay2D = &ContactHooks::OnCollisionStay2D;
    static constexpr Contact2D kCollisionExit2D = &ContactHooks::OnCollisionExit2D;
};

void ReportContactHookFailure(const char* hookName, const SceneObject& object,
                              const std::exception& error);

// Calls the hook on every enabled component of the object while the object is active. Hooks may
// destroy things (that waits for the end of the frame) or switch them off (seen at once).
template <class Arg>
void CallContactHook(SceneObject& object, void (SceneComponent::*hook)(Arg&), Arg& arg,
                     const char* hookName) {
    Lifecycle::DispatchScope scope;
    for (size_t i = 0; i < object.ComponentCount() && object.ActiveInHierarchy(); ++i) {
        SceneComponent& component = object.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) {
            continue;
        }
        try {
            (component.*hook)(arg);
        } catch (const std::exception& error) {
            ReportContactHookFailure(hookName, object, error);
        }
    }
}

// A contact reaches the collider's object and, when its body sits on another object, that one.
template <class Arg>
void CallContactHook(SceneObject& colliderObject, SceneObject* bodyObject,
                     void (SceneComponent::*hook)(Arg&), Arg& arg, const char* hookName) {
    CallContactHook(colliderObject, hook, arg, hookName);
    if (bodyObject != nullptr && bodyObject != &colliderObject) {
        CallContactHook(*bodyObject, hook, arg, hookName);
    }
}

}  // namespace Platform
