#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/Ref.h"

namespace Platform {

class AudioClip;
class AudioSource;

// A fixed set of OpenAL sources shared by every AudioSource: each AudioSource takes one voice for
// its own clip and one per overlapping one-shot, and gives them back when they finish. Voices
// know their AudioSource by handle, so one that is gone frees its voices at the next advance.
//
// Whether a voice still sounds is kept on the frames' clock, not asked of OpenAL: a clip sounds
// for its length at its pitch, whether the output mixes it, plays it on a device or drops it. So
// a run's sound ends on the same frames whatever its output, and the null output mixes nothing.
class VoicePool {
public:
    static constexpr size_t kVoiceCount = 32;

    // On the current context.
    void Create();
    void Destroy();

    // Plays the source's clip from the start on the source's own voice; buffer is the clip's
    // copy on the output.
    void Play(AudioSource& source, const AudioClip& clip, uint32_t buffer);
    // A voice of its own, beside whatever the source already plays. With every voice busy the
    // oldest one-shot is cut short; with only own clips playing, the shot is dropped.
    void PlayOneShot(AudioSource& source, const AudioClip& clip, uint32_t buffer,
                     float volumeScale);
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
    // Moves the sounding voices on by that many frames of output at the mix rate: a voice past
    // the end of its clip is done, and one whose source is gone stops.
    void Advance(int64_t outputFrames);

private:
    struct Voice {
        uint32_t source = 0;
        Ref<AudioSource> owner;
        // The buffer the OpenAL source holds; a done voice keeps it until it is taken again, so
        // a device plays the clip's last samples out.
        uint32_t buffer = 0;
        float volumeScale = 1;
        // Where the voice is in its clip, in the clip's frames.
        double position = 0;
        int32_t clipFrames = 0;
        int32_t clipRate = 0;
        float pitch = 1;
        bool looping = false;
        // Start order, to find the oldest one-shot.
        uint64_t started = 0;
        bool ownClip = false;
        // Still sounding.
        bool busy = false;
    };

    Voice* Find(const AudioSource& source, bool ownClip);
    const Voice* Find(const AudioSource& source, bool ownClip) const;
    Voice* Take();
    void Start(Voice& voice, AudioSource& source, const AudioClip& clip, uint32_t buffer,
               bool ownClip, float volumeScale);
    static void ApplyTo(Voice& voice, const AudioSource& source);
    static void Free(Voice& voice);

    std::array<Voice, kVoiceCount> voices_{};
    uint64_t starts_ = 0;
    bool created_ = false;
};

}  // namespace Platform
