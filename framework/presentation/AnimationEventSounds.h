#pragma once

#include <string>

#include "framework/containers/SerializableDictionary.h"
#include "framework/presentation/AnimationEventTranslator.h"
#include "framework/presentation/sound/GameSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine {

// Plays the sound authored for an animation event of its model on the audio source of its own
// object; events without a sound are ignored.
class AnimationEventSounds : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(AnimationEventSounds, ::Platform::SceneComponent)

    Platform::Ref<AnimationEventTranslator> eventTranslator;
    SerializableDictionary<std::string, Platform::Ref<GameSound>> eventClipPairs;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayEventSound(const std::string& eventName);

    Platform::Ref<Platform::AudioSource> audioSource;
    // The relay subscribed to, which an authored change of eventTranslator does not move.
    Platform::Ref<AnimationEventTranslator> subscribedTranslator;
};

}  // namespace VORKEngine
