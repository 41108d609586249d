#include "platform/audio/VoicePool.h"

#include <AL/al.h>

#include <algorithm>
#include <utility>

#include "platform/audio/AudioSource.h"

namespace Platform {

void VoicePool::Create() {
    Destroy();
    for (Voice& voice : voices_) {
        ALuint source = 0;
        alGenSources(1, &source);
        // Sources play centred at the listener, whatever it hears from.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0, 0, 0);
        voice = Voice{};
        voice.source = source;
    }
    created_ = true;
}

void VoicePool::Destroy() {
    if (!created_) {
        return;
    }
    for (Voice& voice : voices_) {
        Free(voice);
        alDeleteSources(1, &voice.source);
        voice = Voice{};
    }
    created_ = false;
}

void VoicePool::Play(AudioSource& source, uint32_t buffer) {
    Voice* voice = Find(source, true);
    if (voice == nullptr) {
        voice = Take();
    }
    if (voice != nullptr) {
        Start(*voice, source, buffer, true, 1);
    }
}

void VoicePool::PlayOneShot(AudioSource& source, uint32_t buffer, float volumeScale) {
    if (Voice* voice = Take()) {
        Start(*voice, source, buffer, false, volumeScale);
    }
}

void VoicePool::Stop(const AudioSource& source) {
    for (Voice& voice : voices_) {
        if (voice.busy && voice.owner.Handle() == source.Handle()) {
            Free(voice);
        }
    }
}

void VoicePool::StopOwnClip(const AudioSource& source) {
    if (Voice* voice = Find(source, true)) {
        Free(*voice);
    }
}

bool VoicePool::IsPlayingOwnClip(const AudioSource& source) const {
    const Voice* voice = Find(source, true);
    return voice != nullptr && !HasStopped(*voice);
}

void VoicePool::Apply(const AudioSource& source) {
    for (const Voice& voice : voices_) {
        if (voice.busy && voice.owner.Handle() == source.Handle()) {
            ApplyTo(voice, source);
        }
    }
}

void VoicePool::Release(uint32_t buffer) {
    for (Voice& voice : voices_) {
        if (voice.busy && voice.buffer == buffer) {
            Free(voice);
        }
    }
}

void VoicePool::StopAll() {
    for (Voice& voice : voices_) {
        Free(voice);
    }
}

void VoicePool::Recycle() {
    for (Voice& voice : voices_) {
        if (voice.busy && (HasStopped(voice) || !voice.owner)) {
            Free(voice);
        }
    }
}

VoicePool::Voice* VoicePool::Find(const AudioSource& source, bool ownClip) {
    return const_cast<Voice*>(std::as_const(*this).Find(source, ownClip));
}

const VoicePool::Voice* VoicePool::Find(const AudioSource& source, bool ownClip) const {
    for (const Voice& voice : voices_) {
        if (voice.busy && voice.ownClip == ownClip && voice.owner.Handle() == source.Handle()) {
            return &voice;
        }
    }
    return nullptr;
}

VoicePool::Voice* VoicePool::Take() {
    if (!created_) {
        return nullptr;
    }
    const auto free =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.busy; });
    if (free != voices_.end()) {
        return &*free;
    }
    Voice* oldest = nullptr;
    for (Voice& voice : voices_) {
        if (!voice.ownClip && (oldest == nullptr || voice.started < oldest->started)) {
            oldest = &voice;
        }
    }
    if (oldest != nullptr) {
        Free(*oldest);
    }
    return oldest;
}

void VoicePool::Start(Voice& voice, AudioSource& source, uint32_t buffer, bool ownClip,
                      float volumeScale) {
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    voice.owner = source;
    voice.buffer = buffer;
    voice.volumeScale = volumeScale;
    voice.started = ++starts_;
    voice.ownClip = ownClip;
    voice.busy = true;
    ApplyTo(voice, source);
    alSourcePlay(voice.source);
}

void VoicePool::ApplyTo(const Voice& voice, const AudioSource& source) {
    const float volume = source.Mute() ? 0.0F : std::clamp(source.Volume(), 0.0F, 1.0F);
    alSourcef(voice.source, AL_GAIN, volume * std::max(voice.volumeScale, 0.0F));
    // OpenAL takes no negative pitch; a pitch of 0 holds the sound still.
    alSourcef(voice.source, AL_PITCH, std::max(source.Pitch(), 0.0F));
    alSourcei(voice.source, AL_LOOPING, voice.ownClip && source.Loop() ? AL_TRUE : AL_FALSE);
}

void VoicePool::Free(Voice& voice) {
    if (!voice.busy) {
        return;
    }
    alSourceStop(voice.source);
    // Detached, so the clip's buffer can be deleted whenever its clip goes.
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.owner = nullptr;
    voice.buffer = 0;
    voice.busy = false;
}

bool VoicePool::HasStopped(const Voice& voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

}  // namespace Platform
