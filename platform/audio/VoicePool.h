#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/Ref.h"

namespace Platform {

class AudioSource;

// A fixed set of OpenAL sources shared by every AudioSource: each AudioSource takes one voice for
// its own clip and one per overlapping one-shot, and gives them back when they finish. Voices
// know their AudioSource by handle, so one that is gone frees its voices at the next recycle.
class VoicePool {
public:
    static constexpr size_t kVoiceCount = 32;

    // On the current context.
    void Create();
    void Destroy();

    // Plays the source's clip from the start on the source's own voice.
    void Play(AudioSource& source, uint32_t buffer);
    // A voice of its own, beside whatever the source already plays. With every voice busy the
    // oldest one-shot is cut short; with only own clips playing, the shot is dropped.
    void PlayOneShot(AudioSource& source, uint32_t buffer, float volumeScale);
    // Everything the source plays: own clip and one-shots.
    void Stop(const AudioSource& source);
    void StopOwnClip(const AudioSource& source);
    bool IsPlayingOwnClip(const AudioSource& source) const;
    // Applies the source's volume, pitch, mute and loop to its playing voices.
    void Apply(const AudioSource& source);
    // Stops whatever plays the buffer, so it can be deleted.
    void Release(uint32_t buffer);
    // Stops every voice, whichever source it plays for.
    void StopAll();
    // Frees the voices that finished or whose source is gone.
    void Recycle();

private:
    struct Voice {
        uint32_t source = 0;
        Ref<AudioSource> owner;
        uint32_t buffer = 0;
        float volumeScale = 1;
        // Start order, to find the oldest one-shot.
        uint64_t started = 0;
        bool ownClip = false;
        bool busy = false;
    };

    Voice* Find(const AudioSource& source, bool ownClip);
    const Voice* Find(const AudioSource& source, bool ownClip) const;
    Voice* Take();
    void Start(Voice& voice, AudioSource& source, uint32_t buffer, bool ownClip, float volumeScale);
    static void ApplyTo(const Voice& voice, const AudioSource& source);
    static void Free(Voice& voice);
    static bool HasStopped(const Voice& voice);

    std::array<Voice, kVoiceCount> voices_{};
    uint64_t starts_ = 0;
    bool created_ = false;
};

}  // namespace Platform
