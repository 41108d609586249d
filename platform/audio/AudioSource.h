#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {

// Plays clips on its object: its own clip (Play, Stop, loop) and any number of one-shots on top,
// all under its volume, pitch and mute. Only an active and enabled source sounds: disabling it
// stops everything it plays, and one authored to play on enable starts its clip every time it
// becomes enabled. Sources are not placed in space: every sound plays centred.
class AudioSource : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(AudioSource, ::Platform::SceneComponent)

    const Ref<AudioClip>& Clip() const { return clip_; }
    // A different clip stops the one playing.
    void Clip(Ref<AudioClip> clip);
    // 0..1; values outside play clamped.
    float Volume() const { return volume_; }
    void Volume(float volume);
    // Playback speed, 1 as recorded; below 0 plays as 0.
    float Pitch() const { return pitch_; }
    void Pitch(float pitch);
    bool Loop() const { return loop_; }
    void Loop(bool loop);
    bool Mute() const { return mute_; }
    void Mute(bool mute);
    bool PlayOnEnable() const { return playOnEnable_; }
    void PlayOnEnable(bool playOnEnable) { playOnEnable_ = playOnEnable; }

    // Starts the clip from its beginning; nothing without a clip or while not active and enabled.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // The clip started by Play is still sounding (one-shots do not count).
    bool IsPlaying() const;
    // Plays the clip once over whatever the source already plays, at volume × volumeScale.
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1.0F);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplySettings();

    Ref<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnEnable_ = false;
};

}  // namespace Platform
