/*
 * Resolves the two references and asks the sound to play on the source, which leads on to the
 * audio system and its cooldown.
 */
#include "framework/presentation/sound/AudioSystemExtensions.h"

namespace VORKEngine::Extensions {

void AudioSystemExtensions::PlaySound(Platform::Ref<Platform::AudioSource> audioSource,
                                      Platform::Ref<GameSound> sound) {
    Platform::AudioSource* source = audioSource.Get();
    GameSound* played = sound.Get();
    if (source != nullptr && played != nullptr) {
        played->Play(*source);
    }
}

// The percentage is handed on, but GameSound::Play ignores it, so both overloads sound alike.
void AudioSystemExtensions::PlaySound(Platform::Ref<Platform::AudioSource> audioSource,
                                      Platform::Ref<GameSound> sound, float pithPercent) {
    Platform::AudioSource* source = audioSource.Get();
    GameSound* played = sound.Get();
    // Play takes the source by reference, so both pointers are tested first.
    if (source != nullptr && played != nullptr) {
        played->Play(*source, pithPercent);
    }
}

}  // namespace VORKEngine::Extensions
