#include "framework/presentation/sound/GameSoundSession.h"

#include <cmath>

#include "framework/presentation/sound/GameSound.h"
#include "platform/audio/AudioSource.h"

namespace VORKEngine {

void GameSoundSession::PlaySound(Platform::AudioSource& source) {
    GameSound* played = sound.Get();
    if (played == nullptr) {
        return;
    }
    const bool hasCooldown = !played->IsNoCooldown();
    if (CooldownRunned() && hasCooldown) {
        return;
    }
    source.Pitch(played->pith.GetRandom());
    if (const Platform::Ref<Platform::AudioClip> clip = played->GetRandomClip()) {
        source.PlayOneShot(clip);
    }
    // Added, not assigned: the time counted below 0 is carried over, so requests every frame
    // keep the sound's rate instead of rounding each period up to whole frames.
    if (hasCooldown) {
        cooldownTime += played->Cooldown();
    }
}

void GameSoundSession::Update(float dt) {
    if (CooldownRunned()) {
        cooldownTime -= dt;
    }
}

int32_t GameSoundSession::TicksInFrame() const {
    const GameSound* played = sound.Get();
    // Without a cooldown there is nothing to divide by.
    if (CooldownRunned() || played == nullptr || played->IsNoCooldown()) {
        return 0;
    }
    return -static_cast<int32_t>(std::floor(cooldownTime / played->Cooldown()));
}

}  // namespace VORKEngine
