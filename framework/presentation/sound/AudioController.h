#pragma once

#include <cstdint>
#include <span>

#include "framework/core/ScSingleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/Routine.h"

namespace VORKEngine {

// Owns the music, sound, ambient and other sources: the player's volume settings, temporary
// factors on top of them, counted muting, a smooth change of the music factor and a music
// switch. Music volume is setting × factor; sound volume likewise, and the ambient source plays
// at the sound volume × ambiantVolume. The other source's volume is left to whoever plays on it.
// Authored controls bind to its properties and operations.
class AudioController : public Singletons::ScSingleton<AudioController> {
public:
    VORK_REFLECT_OBJECT(AudioController, ::Platform::SceneComponent)

    // Factor units per second at which the music switch fades out and back in.
    static constexpr float SWTIH_SPEED = 2.0F;

    Platform::Ref<Platform::AudioSource> AudioSourceMusic;
    Platform::Ref<Platform::AudioSource> AudioSourceSound;
    Platform::Ref<Platform::AudioSource> AudioSourceAmbiant;
    Platform::Ref<Platform::AudioSource> AudioSourceOther;

    // The sources' current volumes. Writing ignores the value: the volumes follow the settings
    // and factors, which writing re-applies.
    float MusicVolume() const;
    void MusicVolume(float value);
    float SoundVolume() const;
    void SoundVolume(float value);

    float MusicSettingVolume() const { return musicSettingVolume; }
    void MusicSettingVolume(float value);
    float MusicFactorVolume() const { return musicFactorVolume; }
    void MusicFactorVolume(float value);
    float SoundSettingVolume() const { return soundSettingVolume; }
    void SoundSettingVolume(float value);
    float SoundFactorVolume() const { return soundFactorVolume; }
    void SoundFactorVolume(float value);
    float AmbiantVolume() const { return ambiantVolume; }
    void AmbiantVolume(float value);

    bool MusicMuted() const;
    void MusicMuted(bool muted);
    // Reading brings the sound, ambient and other sources back into step: if any one of them is
    // muted, all three are, and the sound source's flag is reported.
    bool SoundMuted();
    void SoundMuted(bool muted);

    // Every AddMute needs its RemoveMute before anything is heard again; extra removals are
    // ignored.
    void AddMute();
    void RemoveMute();

    // Stops the sound and ambient sources; music and the other source play on.
    void StopAllSound();
    void SetAmbiantClip(Platform::Ref<Platform::AudioClip> audioClip);
    void PlayAmbiant();
    void StopAmbiant();
    // One of the clips, at random, once on the other source at pitch 1.
    void PlayRandom(std::span<const Platform::Ref<Platform::AudioClip>> audioClips);

    // Moves the music factor towards volume by speedFactor of the distance left, at once and
    // then once per frame; a speedFactor of 0 or less, or above 1, jumps. Stops the volume
    // change and the music switch that run, unless the factor already is volume.
    void SetMusicVolumeFactor(float volume, float speedFactor);
    // Stops the recorded music switch and volume change.
    void ResetForSwith();
    // Runs SwithMisuc on this controller after ResetForSwith, recorded so that the next volume
    // change or switch stops it.
    void StartSwithMisuc(Platform::Ref<Platform::AudioClip> newMusic);

    // Fades the music out at SWTIH_SPEED, gives the source newMusic, stays silent while the
    // factor would climb back to 1, then starts newMusic at full factor. A caller that runs it
    // itself keeps the handle: nothing here can stop that run.
    Platform::Routine SwithMisuc(Platform::Ref<Platform::AudioClip> newMusic);
    Platform::Routine IESetMusicVolumeFactor(float newvolume, float speedFactor);

private:
    void ApplyMusicVolume();
    void ApplySoundVolume();
    void ApplyMute();

    float ambiantVolume = 1.0F;
    int32_t muteCount = 0;
    float musicSettingVolume = 1.0F;
    float soundSettingVolume = 1.0F;
    float musicFactorVolume = 1.0F;
    float soundFactorVolume = 1.0F;
    Platform::RoutineHandle corutineSetMusicVolume;
    Platform::RoutineHandle swithMisucCorutine;
    // Reused by every wait of both routines.
    Platform::WaitForEndOfFrame waitForEndOfFrame;
};

}  // namespace VORKEngine
