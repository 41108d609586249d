/*
 * Hands one animation event to the components of an object, looking the method up by name on each
 * component's type. Components that lack it, are being destroyed or failed to awake are passed
 * over.
 */
#include "platform/animation/AnimationEventDelivery.h"

#include <exception>
#include <string>

#include "platform/animation/AnimationEvent.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

bool DeliverAnimationEvent(SceneObject& object, const AnimationEvent& event) {
    bool delivered = false;
    // Index loop: a receiver may add or remove components.
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        SceneComponent& component = object.ComponentAt(i);
        const MethodInfo* method = component.GetType().FindMethod(event.method);
        if (method == nullptr || component.IsDestroyRequested() || component.AwakeFailed()) {
            continue;
        }
        // Set before the call, so a receiver that throws still counts and the caller does not
        // report the event as unheard.
        delivered = true;
        try {
            method->Invoke(component, event.argument);
        } catch (const std::exception& e) {
            Log::Warning("Animation event " + event.method + " of '" + object.Name() +
                         "' failed: " + e.what());
        }
    }
    return delivered;
}

}  // namespace Platform
