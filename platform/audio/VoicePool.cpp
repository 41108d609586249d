/*
 * Shares a fixed array of OpenAL sources among all audio sources and tracks by frame count which
 * of them still sound. Play and PlayOneShot pick a voice and pass it to Start, which loads the
 * buffer, copies the settings and starts it; Advance later moves its position and retires it at
 * the clip's end. A voice is either busy, done but still holding its buffer, or empty, and Free
 * brings it to empty from the other two. Create must come first, since Take yields nothing without
 * it.
 */
#include "platform/audio/VoicePool.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace Platform {

void VoicePool::Create() {
    // Sources from an earlier Create are deleted first, or their names would be lost when the
    // voices are overwritten.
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

// Needs the context the sources were made on to be current still, so it has to run before that
// context goes.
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

// Reusing the busy own voice restarts the clip and keeps each source to one own voice at a time.
void VoicePool::Play(AudioSource& source, const AudioClip& clip, uint32_t buffer) {
    Voice* voice = Find(source, true);
    if (voice == nullptr) {
        voice = Take();
    }
    if (voice != nullptr) {
        Start(*voice, source, clip, buffer, true, 1);
    }
}

void VoicePool::PlayOneShot(AudioSource& source, const AudioClip& clip, uint32_t buffer,
                            float volumeScale) {
    if (Voice* voice = Take()) {
        Start(*voice, source, clip, buffer, false, volumeScale);
    }
}

// A done voice has no owner any more, so its last samples are left to play out.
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
    return Find(source, true) != nullptr;
}

void VoicePool::Apply(const AudioSource& source) {
    for (Voice& voice : voices_) {
        if (voice.busy && voice.owner.Handle() == source.Handle()) {
            ApplyTo(voice, source);
        }
    }
}

// Matches by buffer and not by busy, because a done voice still holds its buffer and OpenAL
// refuses to delete one that is attached to a source.
void VoicePool::Release(uint32_t buffer) {
    for (Voice& voice : voices_) {
        if (voice.buffer == buffer) {
            Free(voice);
        }
    }
}

void VoicePool::StopAll() {
    for (Voice& voice : voices_) {
        Free(voice);
    }
}

void VoicePool::Advance(int64_t outputFrames) {
    for (Voice& voice : voices_) {
        if (!voice.busy) {
            continue;
        }
        if (!voice.owner) {
            Free(voice);
            continue;
        }
        // Converts output frames to clip frames. At pitch 2, a clip recorded at half the mix rate
        // moves 800 frames for 800 of output, as 2 × 0.5 is 1.
        voice.position +=
            static_cast<double>(outputFrames) * voice.pitch * voice.clipRate / Audio::kMixRate;
        if (voice.looping) {
            // One advance may pass the end more than once: in a clip of 100 frames, position 250
            // wraps to 50.
            voice.position = std::fmod(voice.position, voice.clipFrames);
        } else if (voice.position >= voice.clipFrames) {
            // Done, but not stopped: what the output has yet to play of it still sounds.
            voice.owner = nullptr;
            voice.busy = false;
        }
    }
}

VoicePool::Voice* VoicePool::Find(const AudioSource& source, bool ownClip) {
    // The cast takes back only the const that as_const added, since this overload runs on a pool
    // that is not const.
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

// Prefers the first voice that is not busy, even one whose last samples are still playing out.
// Otherwise it cuts the one-shot with the lowest start number; own clips are never taken, so the
// result is null when they hold every voice.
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

void VoicePool::Start(Voice& voice, AudioSource& source, const AudioClip& clip, uint32_t buffer,
                      bool ownClip, float volumeScale) {
    // OpenAL rejects a new buffer on a source that is still playing, which a reused or done voice
    // may be.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    voice.owner = source;
    voice.buffer = buffer;
    voice.volumeScale = volumeScale;
    voice.position = 0;
    voice.clipFrames = clip.SamplesPerChannel();
    voice.clipRate = clip.SampleRate();
    voice.started = ++starts_;
    voice.ownClip = ownClip;
    voice.busy = true;
    // Settings go in before the sound starts, so its first samples already have the right gain and
    // pitch.
    ApplyTo(voice, source);
    alSourcePlay(voice.source);
}

void VoicePool::ApplyTo(Voice& voice, const AudioSource& source) {
    // The source's volume is clamped before scaling: volume 1.5 with a scale of 0.5 gives a gain
    // of 0.5, not 0.75.
    const float volume = source.Mute() ? 0.0F : std::clamp(source.Volume(), 0.0F, 1.0F);
    alSourcef(voice.source, AL_GAIN, volume * std::max(voice.volumeScale, 0.0F));
    // OpenAL takes no negative pitch; a pitch of 0 holds the sound still.
    voice.pitch = std::max(source.Pitch(), 0.0F);
    alSourcef(voice.source, AL_PITCH, voice.pitch);
    // One-shots never loop, even on a looping source, so they always reach an end and give their
    // voice back.
    voice.looping = voice.ownClip && source.Loop();
    alSourcei(voice.source, AL_LOOPING, voice.looping ? AL_TRUE : AL_FALSE);
}

void VoicePool::Free(Voice& voice) {
    // Testing busy alone would skip a done voice and leave its buffer attached.
    if (!voice.busy && voice.buffer == 0) {
        return;
    }
    alSourceStop(voice.source);
    // Detached, so the clip's buffer can be deleted whenever its clip goes.
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.owner = nullptr;
    voice.buffer = 0;
    voice.busy = false;
}

}  // namespace Platform
