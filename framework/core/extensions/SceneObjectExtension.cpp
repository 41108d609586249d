/*
 * Looks up single components on a scene object and passes a reset on to its listeners. The lookups
 * differ in how they treat a missing component: the order machine and health lookups return null,
 * the tag lookup throws, and the fraction lookup returns the caller's fallback. Nothing is kept
 * between calls, so callers must handle each outcome themselves.
 */
#include "framework/core/extensions/SceneObjectExtension.h"

#include "framework/behaviour/OrderMachine.h"
#include "framework/core/SceneObjectResetor.h"
#include "framework/units/FractionComponent.h"
#include "framework/units/HealthComponent.h"
#include "platform/core/Errors.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine::Extensions {

void SceneObjectExtension::Reset(Platform::SceneObject& go) {
    SceneObjectResetor::OnReset.Invoke(Platform::Ref<Platform::SceneObject>(go));
}

OrderSystem::OrderMachine* SceneObjectExtension::GetOrderMachine(const Platform::SceneObject& go) {
    return go.GetComponent<OrderSystem::OrderMachine>();
}

HealthComponent* SceneObjectExtension::GetHealthComponent(const Platform::SceneObject& go) {
    return go.GetComponent<HealthComponent>();
}

TagComponent::Tag SceneObjectExtension::GetTags(const Platform::SceneObject& go) {
    const auto* tags = go.GetComponent<TagComponent>();
    if (tags == nullptr) {
        throw Platform::ArgumentException("'" + go.Name() + "' has no TagComponent");
    }
    return tags->Tags();
}

int32_t SceneObjectExtension::GetFractionIDTry(const Platform::SceneObject* go, int32_t nullValue) {
    // The null test comes first, so a null object and one without the component both end in
    // nullValue.
    const auto* fraction =
        go != nullptr ? go->GetComponent<FractionSystem::FractionComponent>() : nullptr;
    return fraction != nullptr ? fraction->FractionID() : nullValue;
}

}  // namespace VORKEngine::Extensions
