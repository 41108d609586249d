#pragma once

#include <cstdint>
#include <string>

#include "framework/containers/SerializableDictionary.h"
#include "framework/presentation/AnimationEventTranslator.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine {

// Vibrates for the length authored for an animation event of its model; events without a
// length are ignored. Listens to the event relay on its own object.
class AnimationEventVibration : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(AnimationEventVibration, ::Platform::SceneComponent)

    struct VibrationClip {
        VORK_REFLECT_STRUCT(VibrationClip)

        int64_t timeMillisecond = 0;
    };

    // Found on creation.
    Platform::Ref<AnimationEventTranslator> eventTranslator;
    SerializableDictionary<std::string, VibrationClip> eventClipPairs;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Vibrate(const std::string& eventName);
};

}  // namespace VORKEngine
