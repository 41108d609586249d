/*
 * Adds objects to the owner's list as they are enabled and removes them as they are disabled,
 * between Follow and Stop. Objects enabled before Follow are not picked up.
 */
#include "game/flow/EnabledUnits.h"

#include <algorithm>

#include "framework/core/LifeCycleEvents.h"
#include "framework/units/ObjectIDExstentions.h"

void EnabledUnits::Follow() {
    VORKEngine::LifeCycleEvents::OnEnabled.Add<&EnabledUnits::OnEnabled>(this);
    VORKEngine::LifeCycleEvents::OnDisabled.Add<&EnabledUnits::OnDisabled>(this);
}

void EnabledUnits::Stop() {
    VORKEngine::LifeCycleEvents::OnEnabled.Remove<&EnabledUnits::OnEnabled>(this);
    VORKEngine::LifeCycleEvents::OnDisabled.Remove<&EnabledUnits::OnDisabled>(this);
}

bool EnabledUnits::IsListed(const Platform::SceneObject& object) const {
    const int32_t id = VORKEngine::Extensions::ObjectIDExstentions::GetObjectID(&object);
    // The owner's identifiers are searched at each event, so a change to them counts from the next
    // event on.
    return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

void EnabledUnits::OnEnabled(Platform::SceneObject& object) {
    if (IsListed(object)) {
        units_.emplace_back(object);
    }
}

void EnabledUnits::OnDisabled(Platform::SceneObject& object) {
    if (IsListed(object)) {
        std::erase(units_, Platform::Ref<Platform::SceneObject>(object));
    }
}
