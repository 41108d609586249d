/*
 * Keeps the volume and mute state of four audio sources and runs two frame-by-frame routines on
 * the music factor. Setters of a setting or factor store the number and then recompute the source
 * volumes from the stored numbers, so a routine can move the music factor without losing the
 * player's setting. Both routines write that same factor, so starting one through
 * SetMusicVolumeFactor or StartSwithMisuc first stops the recorded run of either. The small source
 * helpers do nothing, or report unmuted and volume 0, when a source is missing.
 */
#include "framework/presentation/sound/AudioController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/reflection/Attributes.h"
#include "platform/scene/Time.h"

namespace VORKEngine {
namespace {

// Closer than this, the volume change lands on its target.
constexpr float kSettleDistance = 0.002F;

void SetVolume(const Platform::Ref<Platform::AudioSource>& source, float volume) {
    if (Platform::AudioSource* s = source.Get()) {
        s->Volume(volume);
    }
}

void SetMute(const Platform::Ref<Platform::AudioSource>& source, bool muted) {
    if (Platform::AudioSource* s = source.Get()) {
        s->Mute(muted);
    }
}

bool IsMuted(const Platform::Ref<Platform::AudioSource>& source) {
    const Platform::AudioSource* s = source.Get();
    return s != nullptr && s->Mute();
}

float VolumeOf(const Platform::Ref<Platform::AudioSource>& source) {
    const Platform::AudioSource* s = source.Get();
    return s != nullptr ? s->Volume() : 0.0F;
}

void StopSource(const Platform::Ref<Platform::AudioSource>& source) {
    if (Platform::AudioSource* s = source.Get()) {
        s->Stop();
    }
}

void PlaySource(const Platform::Ref<Platform::AudioSource>& source) {
    if (Platform::AudioSource* s = source.Get()) {
        s->Play();
    }
}

}  // namespace

void AudioController::Describe(Platform::TypeBuilder<AudioController>& t) {
    using Platform::SerializeField;
    using Platform::Visibility;
    t.Name("VORKEngine.AudioController")
        .Field<&AudioController::ambiantVolume>("ambiantVolume", Visibility::Private,
                                                SerializeField())
        .Field<&AudioController::AudioSourceMusic>("AudioSourceMusic")
        .Field<&AudioController::AudioSourceSound>("AudioSourceSound")
        .Field<&AudioController::AudioSourceAmbiant>("AudioSourceAmbiant")
        .Field<&AudioController::AudioSourceOther>("AudioSourceOther")
        .Field<&AudioController::musicSettingVolume>("musicSettingVolume", Visibility::Private,
                                                     SerializeField())
        .Field<&AudioController::soundSettingVolume>("soundSettingVolume", Visibility::Private,
                                                     SerializeField())
        .Field<&AudioController::musicFactorVolume>("musicFactorVolume", Visibility::Private,
                                                    SerializeField())
        .Field<&AudioController::soundFactorVolume>("soundFactorVolume", Visibility::Private,
                                                    SerializeField());
}

float AudioController::MusicVolume() const {
    return VolumeOf(AudioSourceMusic);
}

void AudioController::MusicVolume(float /*value*/) {
    ApplyMusicVolume();
}

float AudioController::SoundVolume() const {
    return VolumeOf(AudioSourceSound);
}

void AudioController::SoundVolume(float /*value*/) {
    ApplySoundVolume();
}

void AudioController::MusicSettingVolume(float value) {
    musicSettingVolume = value;
    ApplyMusicVolume();
}

void AudioController::MusicFactorVolume(float value) {
    musicFactorVolume = value;
    ApplyMusicVolume();
}

void AudioController::SoundSettingVolume(float value) {
    soundSettingVolume = value;
    ApplySoundVolume();
}

void AudioController::SoundFactorVolume(float value) {
    soundFactorVolume = value;
    ApplySoundVolume();
}

void AudioController::AmbiantVolume(float value) {
    ambiantVolume = value;
    ApplySoundVolume();
}

bool AudioController::MusicMuted() const {
    return IsMuted(AudioSourceMusic);
}

void AudioController::MusicMuted(bool muted) {
    SetMute(AudioSourceMusic, muted);
}

// With only the ambient source muted, this call mutes all three and returns true. It is not const
// because of that write. A missing sound source reads as unmuted, whatever the other two say.
bool AudioController::SoundMuted() {
    if (IsMuted(AudioSourceSound) || IsMuted(AudioSourceAmbiant) || IsMuted(AudioSourceOther)) {
        SoundMuted(true);
    }
    return IsMuted(AudioSourceSound);
}

void AudioController::SoundMuted(bool muted) {
    SetMute(AudioSourceSound, muted);
    SetMute(AudioSourceAmbiant, muted);
    SetMute(AudioSourceOther, muted);
}

void AudioController::AddMute() {
    ++muteCount;
    ApplyMute();
}

void AudioController::RemoveMute() {
    // Held at 0 so that a surplus removal cannot use up a later AddMute: from 0 a removal stays at
    // 0, and the next AddMute gives 1, which mutes.
    muteCount = std::max(muteCount - 1, 0);
    ApplyMute();
}

void AudioController::StopAllSound() {
    StopSource(AudioSourceSound);
    StopSource(AudioSourceAmbiant);
}

void AudioController::SetAmbiantClip(Platform::Ref<Platform::AudioClip> audioClip) {
    if (Platform::AudioSource* ambiant = AudioSourceAmbiant.Get()) {
        ambiant->Clip(audioClip);
        ambiant->Play();
    }
}

void AudioController::PlayAmbiant() {
    PlaySource(AudioSourceAmbiant);
}

void AudioController::StopAmbiant() {
    StopSource(AudioSourceAmbiant);
}

void AudioController::PlayRandom(std::span<const Platform::Ref<Platform::AudioClip>> audioClips) {
    Platform::AudioSource* other = AudioSourceOther.Get();
    if (other == nullptr) {
        return;
    }
    // Comes before the test for clips, so an empty list still puts the source back to pitch 1.
    other->Pitch(1.0F);
    if (audioClips.empty()) {
        return;
    }
    const auto count = static_cast<int32_t>(audioClips.size());
    other->PlayOneShot(audioClips[static_cast<size_t>(Platform::Random::Range(0, count))]);
}

void AudioController::SetMusicVolumeFactor(float volume, float speedFactor) {
    if (musicFactorVolume == volume) {
        return;
    }
    ResetForSwith();
    // A factor of 0 or less would never arrive (or run away); above 1 it would overshoot.
    if (speedFactor <= 0.0F || speedFactor > 1.0F) {
        speedFactor = 1.0F;
    }
    corutineSetMusicVolume = StartRoutine(IESetMusicVolumeFactor(volume, speedFactor));
}

// The stopped routine does not get to finish: the music factor stays at the last value it wrote,
// and a switch stopped before its fade reached 0 leaves the old clip on the source. Clearing the
// handles keeps a later call from stopping the same run twice.
void AudioController::ResetForSwith() {
    StopRoutine(swithMisucCorutine);
    swithMisucCorutine = {};
    StopRoutine(corutineSetMusicVolume);
    corutineSetMusicVolume = {};
}

void AudioController::StartSwithMisuc(Platform::Ref<Platform::AudioClip> newMusic) {
    ResetForSwith();
    swithMisucCorutine = StartRoutine(SwithMisuc(newMusic));
}

Platform::Routine AudioController::SwithMisuc(Platform::Ref<Platform::AudioClip> newMusic) {
    if (AudioSourceMusic == nullptr) {
        co_return;
    }
    Platform::Ref<Platform::AudioClip> current = AudioSourceMusic->Clip();
    // With no clip there is nothing to fade out. The factor drops to 0 and v starts from it, so
    // the first pass below already reaches 0 and hands the source the new clip.
    if (current == nullptr) {
        MusicFactorVolume(0.0F);
    }
    float v = musicFactorVolume;
    while (true) {
        const float step = SWTIH_SPEED * Platform::Time::DeltaTime();
        // One variable serves both halves: v falls until the clip is exchanged, then climbs while
        // the factor itself stays at 0. From factor 1 at speed 2 each half lasts about half a
        // second; frames of 0.1 s give steps of 0.2. If the source already has newMusic, the fade
        // is skipped, and from factor 1 Play is called on the first pass.
        if (current != newMusic) {
            v -= step;
            if (v <= 0.0F) {
                // This assignment moves the loop to its other branch from the next frame on. v is
                // set to exactly 0 so that an overshoot neither yields a negative volume nor
                // lengthens the silence. The source is looked up again because it may have gone
                // during a wait.
                current = newMusic;
                v = 0.0F;
                if (Platform::AudioSource* music = AudioSourceMusic.Get()) {
                    music->Clip(newMusic);
                }
            }
            MusicFactorVolume(v);
        } else {
            // Silence while the factor would climb back: the new clip starts at full volume.
            v += step;
        }
        if (current == newMusic && v >= 1.0F) {
            PlaySource(AudioSourceMusic);
            // Written as 1 and not as v, which the last step may have carried past it, for example
            // to 1.1.
            MusicFactorVolume(1.0F);
            co_return;
        }
        co_await waitForEndOfFrame;
    }
}

// Going from 1 to 0 with speedFactor 0.5 writes 0.5, 0.25, 0.125 and so on; the ninth pass gets
// 0.00195, within the settle distance, and lands on 0. The steps ignore the frame time, so a
// higher frame rate finishes sooner. The running value is kept in a local, so a factor set from
// elsewhere meanwhile is overwritten on the next frame. Whoever runs this directly must pass a
// speedFactor above 0 and at most 1, since only SetMusicVolumeFactor corrects it.
Platform::Routine AudioController::IESetMusicVolumeFactor(float newvolume, float speedFactor) {
    float current = musicFactorVolume;
    while (true) {
        current = newvolume * speedFactor + current * (1.0F - speedFactor);
        if (std::abs(newvolume - current) <= kSettleDistance) {
            MusicFactorVolume(newvolume);
            co_return;
        }
        MusicFactorVolume(current);
        co_await waitForEndOfFrame;
    }
}

void AudioController::ApplyMusicVolume() {
    SetVolume(AudioSourceMusic, musicSettingVolume * musicFactorVolume);
}

// With setting 0.8, factor 0.5 and ambiantVolume 0.5, the sound source gets 0.4 and the ambient
// source 0.2.
void AudioController::ApplySoundVolume() {
    const float soundVolume = soundSettingVolume * soundFactorVolume;
    SetVolume(AudioSourceSound, soundVolume);
    SetVolume(AudioSourceAmbiant, soundVolume * ambiantVolume);
}

// The count decides for all four sources, so a mute set directly through MusicMuted or SoundMuted
// lasts only until the next AddMute or RemoveMute.
void AudioController::ApplyMute() {
    const bool muted = muteCount > 0;
    MusicMuted(muted);
    SoundMuted(muted);
}

}  // namespace VORKEngine
