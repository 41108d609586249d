/*
 * Keeps a list of the enabled objects that carry the helicopter identifier and switches one audio
 * source by it. Global enable and disable announcements drive it: a matching enable adds an entry
 * and turns the source on, a matching disable removes one and turns the source off once the list
 * is empty.
 */
#include "framework/presentation/HelicopterGlobalSoundController.h"

#include <algorithm>

#include "framework/core/LifeCycleEvents.h"
#include "framework/units/ObjectIDExstentions.h"

namespace VORKEngine {

void HelicopterGlobalSoundController::Describe(
    Platform::TypeBuilder<HelicopterGlobalSoundController>& t) {
    t.Name("VORKEngine.HelicopterGlobalSoundController")
        .Field<&HelicopterGlobalSoundController::helicopterID>("helicopterID");
}

void HelicopterGlobalSoundController::Awake() {
    audioSource = GetComponent<Platform::AudioSource>();
    // Only objects announced after this point are counted.
    LifeCycleEvents::OnEnabled.Add<&HelicopterGlobalSoundController::HandleEnabled>(this);
    LifeCycleEvents::OnDisabled.Add<&HelicopterGlobalSoundController::HandleDisabled>(this);
    // Silences the source even if it was authored enabled; the first helicopter turns it on.
    StopSound();
}

// The announcements are shared by every object and outlive this one.
void HelicopterGlobalSoundController::OnDestroy() {
    LifeCycleEvents::OnEnabled.Remove<&HelicopterGlobalSoundController::HandleEnabled>(this);
    LifeCycleEvents::OnDisabled.Remove<&HelicopterGlobalSoundController::HandleDisabled>(this);
}

void HelicopterGlobalSoundController::HandleEnabled(Platform::SceneObject& go) {
    if (Extensions::ObjectIDExstentions::GetObjectID(&go) != helicopterID) {
        return;
    }
    // There is no duplicate check: an object announced twice holds two entries and needs two
    // disable announcements before it stops counting.
    helicopters.emplace_back(go);
    RunSound();
}

void HelicopterGlobalSoundController::HandleDisabled(Platform::SceneObject& go) {
    if (Extensions::ObjectIDExstentions::GetObjectID(&go) != helicopterID) {
        return;
    }
    const auto found = std::find(helicopters.begin(), helicopters.end(), Platform::Ref(go));
    if (found != helicopters.end()) {
        helicopters.erase(found);
    }
    if (helicopters.empty()) {
        StopSound();
    }
}

void HelicopterGlobalSoundController::RunSound() {
    // Without an audio source on this object the list is still kept, just silently.
    if (Platform::AudioSource* source = audioSource.Get()) {
        source->Enabled(true);
    }
}

void HelicopterGlobalSoundController::StopSound() {
    if (Platform::AudioSource* source = audioSource.Get()) {
        source->Enabled(false);
    }
}

}  // namespace VORKEngine
