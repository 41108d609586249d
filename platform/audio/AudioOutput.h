#pragma once

#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdint>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/WaveRecorder.h"

namespace Platform {

// The OpenAL device and context sound plays on. Null and WaveFile outputs are OpenAL Soft
// loopback devices: a wave file mixes when Advance asks and the null output never does, so they
// keep the game's time, not the wall clock's, and work on a machine without a sound card.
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

    // Moves the output on by the next seconds of sound and returns the whole frames at the mix
    // rate they hold (fractions carry over to the next call). Only a wave file mixes them, to
    // record them: a device mixes by itself, and nobody hears the null output.
    int64_t Advance(float seconds);

private:
    void OpenLoopback(AudioOutputKind kind);

    AudioOutputKind kind_ = AudioOutputKind::Null;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples_ = nullptr;
    // Fractions of a sample frame carried from one Advance to the next.
    double pendingFrames_ = 0;
    std::vector<int16_t> mix_;
    WaveRecorder recorder_;
};

}  // namespace Platform
