#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/VoicePool.h"
#include "platform/math/Vec3.h"
#include "platform/scene/FrameLoop.h"

namespace Platform {

class AudioClip;

// The process's audio: the output, the voices playing on it, the clips' copies on it, and the
// frame hook that moves the output and the voices on by the frame's real time. Everything an output
// made is dropped when it closes; clips upload again on the next output. The output outlives the
// platform's reset (opening a device is slow, and a recording may span runs), but what a run
// left on it does not: the listener is run state, and at the reset whatever still plays stops
// and the clips' copies go.
class AudioEngine final : public FrameHook {
public:
    // Never destroyed, so clips destroyed at exit can still ask it.
    static AudioEngine& Instance();
    // The instance with an output open: the null output unless Initialize chose another.
    static AudioEngine& Opened();

    void Open(const AudioMode& mode);
    void Close();
    AudioOutputKind Output() const;
    const std::string& RecordingError() const { return output_.RecordingError(); }
    VoicePool& Voices() { return voices_; }

    // The clip's buffer on the open output, uploaded on first use.
    uint32_t BufferOf(AudioClip& clip);
    // Stops whatever plays the clip and deletes its buffer.
    void ReleaseBuffer(AudioClip& clip);

    Vec3 ListenerPosition() const;
    void ListenerPosition(Vec3 position);
    float ListenerVolume() const;
    void ListenerVolume(float volume);

    // The hook runs while an output is open, so a recording covers every frame, sounds or
    // not. The platform's reset drops every hook; the next source brings it back.
    void SourceCreated();

    void Run(float deltaTime) override;

private:
    struct Listener {
        Vec3 position{};
        float volume = 1;
    };
    // The run's part, made by the first source or listener call: nothing plays without a source,
    // and every source announces itself.
    struct RunSound;

    AudioEngine() = default;
    static Listener& RunListener();
    void ApplyListener(const Listener& listener) const;
    void Hook();
    // What the platform's reset does once every source is gone.
    void EndRun();

    AudioOutput output_;
    VoicePool voices_;
    std::vector<uint32_t> buffers_;
    // Tells a clip's buffer from an earlier output's; 0 is no output.
    uint32_t generation_ = 0;
    uint32_t nextGeneration_ = 1;
    bool exitHandlerSet_ = false;
};

}  // namespace Platform
