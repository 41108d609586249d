/*
 * Forwards play requests to the audio system, passing itself as the key under which its cooldown
 * is kept. The session found there comes back for a random clip once the cooldown allows a play.
 */
#include "framework/presentation/sound/GameSound.h"

#include <cstdint>

#include "framework/presentation/sound/AudioSystem.h"
#include "platform/core/Random.h"

namespace VORKEngine {

void GameSound::Describe(Platform::TypeBuilder<GameSound>& t) {
    t.Name("VORKEngine.GameSound")
        .Field<&GameSound::clipVariants>("clipVariants")
        .Field<&GameSound::pith>("pith")
        .Field<&GameSound::cooldown>("cooldown");
}

Platform::Ref<Platform::AudioClip> GameSound::GetRandomClip() const {
    // An empty list has no valid index to draw; the session tests for the null result and plays
    // nothing.
    if (clipVariants.empty()) {
        return nullptr;
    }
    const int32_t count = static_cast<int32_t>(clipVariants.size());
    return clipVariants[static_cast<size_t>(Platform::Random::Range(0, count))];
}

void GameSound::Play(Platform::AudioSource& audioSource) {
    AudioSystem::Instance().PlayOneShot(*this, audioSource);
}

void GameSound::Play(Platform::AudioSource& audioSource, float /*pithPercent*/) {
    Play(audioSource);
}

}  // namespace VORKEngine
