#include "platform/audio/AudioEngine.h"

#include <AL/al.h>

#include <algorithm>
#include <cstdlib>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Time.h"

namespace Platform {

AudioEngine& AudioEngine::Instance() {
    static AudioEngine* const engine = new AudioEngine();
    return *engine;
}

AudioEngine& AudioEngine::Opened() {
    AudioEngine& engine = Instance();
    if (!engine.output_.IsOpen()) {
        engine.Open(AudioMode::Null());
    }
    return engine;
}

void AudioEngine::Open(const AudioMode& mode) {
    Close();
    output_.Open(mode);
    generation_ = nextGeneration_++;
    voices_.Create();
    ApplyListener();
    Hook();
    if (!exitHandlerSet_) {
        // A recording left open at exit would keep a header that claims no samples.
        std::atexit([] { Instance().Close(); });
        exitHandlerSet_ = true;
    }
}

void AudioEngine::Close() {
    if (!output_.IsOpen()) {
        return;
    }
    voices_.Destroy();
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    buffers_.clear();
    output_.Close();
    FrameLoop::RemoveHook(FrameHookPoint::Render, *this);
    generation_ = 0;
}

AudioOutputKind AudioEngine::Output() const {
    return output_.Kind();
}

uint32_t AudioEngine::BufferOf(AudioClip& clip) {
    if (clip.bufferGeneration_ != generation_) {
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        const ALenum format = clip.channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        alBufferData(buffer, format, clip.samples_.data(),
                     static_cast<ALsizei>(clip.samples_.size() * sizeof(int16_t)),
                     clip.sampleRate_);
        buffers_.push_back(buffer);
        clip.buffer_ = buffer;
        clip.bufferGeneration_ = generation_;
    }
    return clip.buffer_;
}

void AudioEngine::ReleaseBuffer(AudioClip& clip) {
    if (clip.bufferGeneration_ != generation_ || generation_ == 0) {
        return;
    }
    voices_.Release(clip.buffer_);
    ALuint buffer = clip.buffer_;
    alDeleteBuffers(1, &buffer);
    std::erase(buffers_, clip.buffer_);
    clip.buffer_ = 0;
    clip.bufferGeneration_ = 0;
}

void AudioEngine::ListenerPosition(Vec3 position) {
    listenerPosition_ = position;
    ApplyListener();
}

void AudioEngine::ListenerVolume(float volume) {
    listenerVolume_ = std::max(volume, 0.0F);
    ApplyListener();
}

void AudioEngine::ApplyListener() const {
    if (!output_.IsOpen()) {
        return;
    }
    alListener3f(AL_POSITION, listenerPosition_.x, listenerPosition_.y, listenerPosition_.z);
    alListenerf(AL_GAIN, listenerVolume_);
}

void AudioEngine::SourceCreated() {
    if (output_.IsOpen()) {
        Hook();
    }
}

void AudioEngine::Hook() {
    // Once only, whether or not the platform's reset dropped it since.
    FrameLoop::RemoveHook(FrameHookPoint::Render, *this);
    FrameLoop::AddHook(FrameHookPoint::Render, *this);
}

void AudioEngine::Run(float /*deltaTime*/) {
    if (!output_.IsOpen()) {
        return;
    }
    // Sound keeps real time: a paused or slowed game still hears its sounds end.
    output_.Render(Time::UnscaledDeltaTime());
    voices_.Recycle();
}

}  // namespace Platform
