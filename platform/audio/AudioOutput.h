#pragma once

#include <AL/alc.h>
#include <AL/alext.h>

#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/WaveRecorder.h"

namespace Platform {

// The OpenAL device and context sound plays on. Null and WaveFile outputs are OpenAL Soft
// loopback devices: nothing mixes until Render asks, so they keep the game's time, not the
// wall clock's, and work on a machine without a sound card.
class AudioOutput {
public:
    AudioOutput() = default;
    ~AudioOutput() { Close(); }
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Makes the output's context current. A device that cannot be opened falls back to the
    // null output and says so in the log.
    void Open(const AudioMode& mode);
    void Close();
    bool IsOpen() const { return context_ != nullptr; }
    AudioOutputKind Kind() const { return kind_; }
    // Why the last wave file is not whole on disk; "" while it is.
    const std::string& RecordingError() const { return recorder_.Error(); }

    // Mixes the next seconds of sound on a loopback output (and records them on a wave file);
    // a device mixes by itself, so does nothing there.
    void Render(float seconds);

private:
    void OpenLoopback(AudioOutputKind kind);

    AudioOutputKind kind_ = AudioOutputKind::Null;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples_ = nullptr;
    // Fractions of a sample frame carried from one Render to the next.
    double pendingFrames_ = 0;
    std::vector<int16_t> mix_;
    WaveRecorder recorder_;
};

}  // namespace Platform
