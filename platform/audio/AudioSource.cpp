/*
 * Keeps a source's clip and settings and leaves the sounding to the engine's voice pool, which
 * finds the source's voices by its handle. Play and PlayOneShot hand the pool a clip with its
 * uploaded buffer, while every settings change is pushed to voices already playing. Awake
 * announces the source to the engine; enabling may start the clip and disabling stops everything.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioEngine.h"
#include "platform/reflection/Attributes.h"

namespace Platform {
namespace {

bool CanPlay(const AudioClip* clip) {
    return clip != nullptr && !clip->Samples().empty();
}

}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Name("Platform.AudioSource")
        .Module("Platform")
        .Field<&AudioSource::clip_>("clip", Visibility::Private, SerializeField())
        .Field<&AudioSource::volume_>("volume", Visibility::Private, SerializeField())
        .Field<&AudioSource::pitch_>("pitch", Visibility::Private, SerializeField())
        .Field<&AudioSource::loop_>("loop", Visibility::Private, SerializeField())
        .Field<&AudioSource::mute_>("mute", Visibility::Private, SerializeField())
        .Field<&AudioSource::playOnEnable_>("playOnEnable", Visibility::Private, SerializeField());
}

void AudioSource::Clip(Ref<AudioClip> clip) {
    if (clip == clip_) {
        return;
    }
    clip_ = clip;
    // Only the voice started by Play stops; one-shots play on, as they do not depend on clip_.
    AudioEngine::Instance().Voices().StopOwnClip(*this);
}

void AudioSource::Volume(float volume) {
    volume_ = volume;
    ApplySettings();
}

void AudioSource::Pitch(float pitch) {
    pitch_ = pitch;
    ApplySettings();
}

void AudioSource::Loop(bool loop) {
    loop_ = loop;
    ApplySettings();
}

void AudioSource::Mute(bool mute) {
    mute_ = mute;
    ApplySettings();
}

void AudioSource::Play() {
    AudioClip* clip = clip_.Get();
    if (!CanPlay(clip) || !IsActiveAndEnabled()) {
        return;
    }
    // The output is asked for only after the checks, so a call that cannot sound does not open
    // one.
    AudioEngine& engine = AudioEngine::Opened();
    engine.Voices().Play(*this, *clip, engine.BufferOf(*clip));
}

void AudioSource::Stop() {
    AudioEngine::Instance().Voices().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return AudioEngine::Instance().Voices().IsPlayingOwnClip(*this);
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    AudioClip* shot = clip.Get();
    if (!CanPlay(shot) || !IsActiveAndEnabled()) {
        return;
    }
    AudioEngine& engine = AudioEngine::Opened();
    engine.Voices().PlayOneShot(*this, *shot, engine.BufferOf(*shot), volumeScale);
}

void AudioSource::Awake() {
    AudioEngine::Instance().SourceCreated();
}

void AudioSource::OnEnable() {
    if (playOnEnable_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

// Voices hold their own copy of gain, pitch and looping, so a setter that skipped this would be
// heard only at the next Play.
void AudioSource::ApplySettings() {
    AudioEngine::Instance().Voices().Apply(*this);
}

}  // namespace Platform
