#pragma once

#include "framework/presentation/sound/GameSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

namespace VORKEngine::Extensions {

// The safe way for game code to play a sound: a missing source or sound plays nothing.
class AudioSystemExtensions {
public:
    AudioSystemExtensions() = delete;

    static void PlaySound(Platform::Ref<Platform::AudioSource> audioSource,
                          Platform::Ref<GameSound> sound);
    static void PlaySound(Platform::Ref<Platform::AudioSource> audioSource,
                          Platform::Ref<GameSound> sound, float pithPercent);
};

}  // namespace VORKEngine::Extensions
