/*
 * Passes destruction requests to Lifecycle, which runs them at once or queues them.
 */
#include "platform/scene/Destroy.h"

#include "platform/core/Log.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {

void Destroy(SceneObject& object) {
    Lifecycle::RequestDestroy(object);
}

void Destroy(SceneComponent& component) {
    // Tests the runtime type, so a Transform passed as a plain SceneComponent reference is caught
    // too.
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        Log::Warning("A Transform cannot be destroyed without its object '" +
                     component.GetSceneObject().Name() + "'");
        return;
    }
    Lifecycle::RequestDestroy(component);
}

}  // namespace Platform
