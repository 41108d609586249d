/*
 * Finds or adds the VORKObject on the same scene object and remembers it, and supplies the base
 * field access, which exposes no fields and so reports failure for every name.
 */
#include "framework/core/VORKBehavior.h"

#include "framework/core/VORKObject.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine {

void VORKBehavior::Describe(Platform::TypeBuilder<VORKBehavior>& t) {
    t.Name("VORKEngine.VORKBehavior").Abstract();
}

::VORKEngine::VORKObject& VORKBehavior::VORKObject() {
    if (::VORKEngine::VORKObject* stored = vORKObject.Get()) {
        return *stored;
    }
    Platform::SceneObject& object = GetSceneObject();
    ::VORKEngine::VORKObject* found = object.GetComponent<::VORKEngine::VORKObject>();
    ::VORKEngine::VORKObject& result =
        found != nullptr ? *found : object.AddComponent<::VORKEngine::VORKObject>();
    // Stored so that later calls return early, without searching the object's components again.
    vORKObject = result;
    return result;
}

bool VORKBehavior::TryGetValue(const std::string& /*fieldName*/, std::any& result) {
    result.reset();
    return false;
}

bool VORKBehavior::TryGetValue(const std::string& /*fieldName*/, const std::any& /*newValue*/) {
    return false;
}

}  // namespace VORKEngine
