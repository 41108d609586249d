#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/ScSingleton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine {

// One helicopter sound for the whole army: it runs while at least one object with the
// helicopter identifier is enabled. The looping clip is authored on the source of this object;
// running and stopping switch that source on and off.
class HelicopterGlobalSoundController
    : public Singletons::ScSingleton<HelicopterGlobalSoundController> {
public:
    VORK_REFLECT_OBJECT(HelicopterGlobalSoundController, ::Platform::SceneComponent)

    // The object identifier that marks a helicopter.
    int32_t helicopterID = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleEnabled(Platform::SceneObject& go);
    void HandleDisabled(Platform::SceneObject& go);
    void RunSound();
    void StopSound();

    Platform::Ref<Platform::AudioSource> audioSource;
    std::vector<Platform::Ref<Platform::SceneObject>> helicopters;
};

}  // namespace VORKEngine
