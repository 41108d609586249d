#pragma once

#include <vector>

#include "framework/containers/RangedFloat.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/DataAsset.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"

namespace Platform {
class AudioSource;
}

namespace VORKEngine {

// A game sound: clip variants, a pitch span and a cooldown. Every play picks a random clip and
// a random pitch; the audio system keeps the cooldown across every source that asks for it.
class GameSound : public Platform::DataAsset {
public:
    VORK_REFLECT_OBJECT(GameSound, ::Platform::DataAsset)

    std::vector<Platform::Ref<Platform::AudioClip>> clipVariants;
    RangedFloat pith{0.9F, 0.2F};
    // Seconds; 0 or less plays on every request.
    float cooldown = 0.3F;

    float Cooldown() const { return cooldown; }
    bool IsNoCooldown() const { return cooldown <= 0.0F; }

    // Uniformly one of the variants; none without any.
    Platform::Ref<Platform::AudioClip> GetRandomClip() const;

    // Through the audio system, so the cooldown applies.
    void Play(Platform::AudioSource& audioSource);
    // pithPercent is taken for callers that pass one; the pitch stays random.
    void Play(Platform::AudioSource& audioSource, float pithPercent);
};

}  // namespace VORKEngine
