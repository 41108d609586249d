/*
 * Opens the OpenAL device or loopback device that sound plays on and turns game time into frames
 * of output. Open first closes what was there, so one device, one context and one recording exist
 * at a time, and Close copes with an Open that got only part of the way. Advance counts frames the
 * same way for every kind of output, and for a wave file it also renders them and hands them to
 * the recorder.
 */
#include "platform/audio/AudioOutput.h"

#include <algorithm>
#include <span>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace Platform {
namespace {

constexpr int kOutputChannels = 2;
// Frames mixed per call; longer renders loop, so the buffer never grows.
constexpr int kMixFrames = 2048;

// Null stands for either failure, creating the context or making it current. In the second case
// the context is destroyed here, so the caller has only the device left to close.
ALCcontext* CreateCurrentContext(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context != nullptr && alcMakeContextCurrent(context) == ALC_FALSE) {
        alcDestroyContext(context);
        return nullptr;
    }
    return context;
}

}  // namespace

void AudioOutput::Open(const AudioMode& mode) {
    Close();
    pendingFrames_ = 0;
    if (mode.kind != AudioOutputKind::Device) {
        if (mode.kind == AudioOutputKind::WaveFile) {
            // The recorder opens before the device, so OpenLoopback has to close it again on each
            // path that throws.
            recorder_.Open(mode.target, kOutputChannels, Audio::kMixRate);
        }
        OpenLoopback(mode.kind);
        return;
    }
    // A null name asks OpenAL for its default device.
    device_ = alcOpenDevice(mode.target.empty() ? nullptr : mode.target.c_str());
    if (device_ != nullptr) {
        context_ = CreateCurrentContext(device_, nullptr);
        if (context_ != nullptr) {
            kind_ = AudioOutputKind::Device;
            return;
        }
        alcCloseDevice(device_);
        device_ = nullptr;
    }
    Log::Message("Audio: no sound device" +
                 (mode.target.empty() ? std::string() : " '" + mode.target + "'") +
                 " could be opened; sound goes to the null output");
    OpenLoopback(AudioOutputKind::Null);
}

void AudioOutput::OpenLoopback(AudioOutputKind kind) {
    const auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    renderSamples_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    // Open has already closed the earlier device, so the recorder is all there is to undo here.
    if (openLoopback == nullptr || renderSamples_ == nullptr) {
        recorder_.Close();
        throw NotSupportedException(
            "Audio: this OpenAL has no loopback devices (ALC_SOFT_loopback)");
    }
    device_ = openLoopback(nullptr);
    // The mix is exactly what the sources hold: no head-related filtering, no limiter.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 Audio::kMixRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    context_ = device_ != nullptr ? CreateCurrentContext(device_, attributes) : nullptr;
    if (context_ == nullptr) {
        Close();
        throw NotSupportedException("Audio: OpenAL cannot open a loopback device");
    }
    kind_ = kind;
    if (kind == AudioOutputKind::WaveFile) {
        mix_.resize(static_cast<size_t>(kMixFrames * kOutputChannels));
    }
}

void AudioOutput::Close() {
    if (context_ != nullptr) {
        // OpenAL wants a context to stop being current before it is destroyed, and the device
        // closed only after its context is gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        context_ = nullptr;
    }
    if (device_ != nullptr) {
        alcCloseDevice(device_);
        device_ = nullptr;
    }
    recorder_.Close();
    renderSamples_ = nullptr;
    kind_ = AudioOutputKind::Null;
}

int64_t AudioOutput::Advance(float seconds) {
    if (!IsOpen() || seconds <= 0) {
        return 0;
    }
    // With 0.5 frames carried over and 800.7 in these seconds, the sum is 801.2: 801 are returned
    // and 0.2 waits for the next call.
    pendingFrames_ += static_cast<double>(seconds) * Audio::kMixRate;
    const auto frames = static_cast<int64_t>(pendingFrames_);
    pendingFrames_ -= static_cast<double>(frames);
    if (kind_ == AudioOutputKind::WaveFile) {
        // 5000 frames render as 2048, 2048 and 904, each chunk written out before the next
        // overwrites mix_.
        for (int64_t left = frames; left > 0;) {
            const auto chunk = static_cast<int>(std::min<int64_t>(left, kMixFrames));
            renderSamples_(device_, mix_.data(), chunk);
            recorder_.Write(std::span(mix_).first(static_cast<size_t>(chunk * kOutputChannels)));
            left -= chunk;
        }
    }
    return frames;
}

}  // namespace Platform
