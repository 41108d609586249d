/*
 * Turns the object an authored reference points at into one the field can hold, trying the target
 * itself first, then the component and object around it.
 */
#include "platform/content/ReferenceTarget.h"

#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

Object* FitReferenceTarget(Object& target, const TypeInfo& wanted) {
    if (target.GetType().Is(wanted)) {
        return &target;
    }
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        return object->GetComponent(wanted);
    }
    if (auto* component = dynamic_cast<SceneComponent*>(&target)) {
        SceneObject& owner = component->GetSceneObject();
        // The owner is tried before its components.
        return owner.GetType().Is(wanted) ? static_cast<Object*>(&owner)
                                          : owner.GetComponent(wanted);
    }
    return nullptr;
}

}  // namespace Platform
