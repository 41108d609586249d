/*
 * Forwards a component's requests: its transform comes from the owning object, changes of the
 * enabled flag go to the lifecycle, and routines go to the scheduler with this component as their
 * owner.
 */
#include "platform/scene/SceneComponent.h"

#include "platform/scene/Lifecycle.h"
#include "platform/scene/RoutineScheduler.h"

namespace Platform {

void SceneComponent::Describe(TypeBuilder<SceneComponent>& t) {
    t.Name("Platform.SceneComponent").Module("Platform");
}

Transform& SceneComponent::GetTransform() const {
    return owner_->GetTransform();
}

void SceneComponent::Enabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Stored before the call, because the refresh is handed only the component.
    enabled_ = enabled;
    Lifecycle::RefreshComponent(*this);
}

RoutineHandle SceneComponent::StartRoutine(Routine routine) {
    return RoutineScheduler::Start(*this, std::move(routine));
}

void SceneComponent::StopRoutine(RoutineHandle handle) {
    RoutineScheduler::Stop(handle);
}

void SceneComponent::StopAllRoutines() {
    RoutineScheduler::StopAllOf(*this);
}

}  // namespace Platform
