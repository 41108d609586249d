#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/content/DataAsset.h"

namespace Platform {

// A sound in memory: 16-bit PCM, mono or stereo. In content it is a data asset that names a WAV
// file under the content folder:
//   sounds/hit.json   {"type": "Platform.AudioClip", "fields": {"file": "sounds/hit.wav"}}
// and loading the asset reads the WAV. A path outside the content folder, or a WAV that is
// missing or not a regular file of at most kMaxWavFileBytes, fails the load with a ContentError
// at the asset's /fields/file; one that cannot be used, with a ContentError naming the WAV file.
class AudioClip : public DataAsset {
public:
    VORK_REFLECT_OBJECT(AudioClip, ::Platform::DataAsset)

    AudioClip() = default;
    ~AudioClip() override;

    // A clip from a WAV file on disk, named after the file without its extension.
    static AudioClip& LoadWav(const std::string& path);
    // A clip from interleaved samples; throws an ArgumentException for a channel count other
    // than 1 or 2, a rate outside 8000..192000 Hz, or samples that are not whole frames.
    static AudioClip& Create(std::string name, std::vector<int16_t> samples, int32_t channels,
                             int32_t sampleRate);

    // Seconds.
    float Length() const;
    int32_t SampleRate() const { return sampleRate_; }
    int32_t Channels() const { return channels_; }
    int32_t SamplesPerChannel() const;
    // Interleaved, frame after frame.
    std::span<const int16_t> Samples() const { return samples_; }
    // The WAV file a content asset names, relative to the content folder.
    const std::string& File() const { return file_; }

    void OnAfterDeserialize();

private:
    friend class AudioEngine;

    void Assign(std::vector<int16_t> samples, int32_t channels, int32_t sampleRate);

    std::string file_;
    std::vector<int16_t> samples_;
    int32_t channels_ = 1;
    int32_t sampleRate_ = kDefaultSampleRate;
    // The output's copy of the samples, valid while the output that made it stays open.
    uint32_t buffer_ = 0;
    uint32_t bufferGeneration_ = 0;

    static constexpr int32_t kDefaultSampleRate = 22050;
};

}  // namespace Platform
