/*
 * Runs the audio output: opens and closes it, uploads clips to OpenAL buffers on demand and
 * advances the voices each frame through a Render hook. Each opening gets a new generation number,
 * which a clip stores with its buffer, so a stale buffer shows by its number; 0 stands for closed.
 * The listener belongs to the run, not the output, so it can be set before anything is open and is
 * applied on opening. Voices must let go of buffers before these are deleted.
 */
#include "platform/audio/AudioEngine.h"

#include <AL/al.h>

#include <algorithm>
#include <cstdlib>

#include "platform/audio/AudioClip.h"
#include "platform/scene/RunState.h"
#include "platform/scene/Time.h"

namespace Platform {

// Ties the sound to the run: when the run's state is destroyed, the destructor has the engine stop
// its voices. Copying is deleted because a copy's destruction would end the run's sound too.
struct AudioEngine::RunSound {
    Listener listener;

    RunSound() = default;
    RunSound(const RunSound&) = delete;
    RunSound& operator=(const RunSound&) = delete;
    ~RunSound() { Instance().EndRun(); }
};

AudioEngine::Listener& AudioEngine::RunListener() {
    return RunState::Part<RunSound>().listener;
}

AudioEngine& AudioEngine::Instance() {
    // Never deleted, so clips destroyed late in the program's exit can still reach it.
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
    // A newly opened output knows nothing of the listener, so the run's values are sent again.
    ApplyListener(RunListener());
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
    // The order matters: OpenAL refuses to delete a buffer that a source still uses, and deleting
    // needs the output still open.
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
    // A clip uploaded in generation 3 is uploaded again in generation 4. The buffer number alone
    // would not tell, as OpenAL may hand out the same one again.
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
    // While closed, a clip that was never uploaded matches with 0 on both sides; the second test
    // keeps it from going on.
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

Vec3 AudioEngine::ListenerPosition() const {
    return RunListener().position;
}

void AudioEngine::ListenerPosition(Vec3 position) {
    Listener& listener = RunListener();
    listener.position = position;
    ApplyListener(listener);
}

float AudioEngine::ListenerVolume() const {
    return RunListener().volume;
}

void AudioEngine::ListenerVolume(float volume) {
    Listener& listener = RunListener();
    // OpenAL rejects a negative gain, so it becomes silence.
    listener.volume = std::max(volume, 0.0F);
    ApplyListener(listener);
}

void AudioEngine::ApplyListener(const Listener& listener) const {
    if (!output_.IsOpen()) {
        return;
    }
    alListener3f(AL_POSITION, listener.position.x, listener.position.y, listener.position.z);
    alListenerf(AL_GAIN, listener.volume);
}

void AudioEngine::SourceCreated() {
    // Called for its effect: the run then holds the part whose destructor calls EndRun, even if
    // nobody touches the listener.
    RunState::Part<RunSound>();
    if (output_.IsOpen()) {
        Hook();
    }
}

void AudioEngine::EndRun() {
    if (!output_.IsOpen()) {
        return;
    }
    voices_.StopAll();
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    buffers_.clear();
    // A clip that outlives the run uploads afresh rather than naming a deleted buffer.
    generation_ = nextGeneration_++;
    // Sends plain defaults rather than RunListener(), since this runs from the destructor of the
    // part that holds the run's listener.
    ApplyListener(Listener{});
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
    voices_.Advance(output_.Advance(Time::UnscaledDeltaTime()));
}

}  // namespace Platform
