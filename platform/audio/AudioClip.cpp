/*
 * Makes sound clips from a WAV file, from samples in memory or from a content asset; all three end
 * in Assign. The file routes read the bytes whole and parse them before they assign anything, so a
 * file that fails leaves no half-filled samples. The engine uploads the samples to the output
 * separately, and the destructor has it give up that copy.
 */
#include "platform/audio/AudioClip.h"

#include <filesystem>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/WavFormat.h"
#include "platform/content/Content.h"
#include "platform/core/FileIo.h"
#include "platform/reflection/Attributes.h"

namespace Platform {
namespace {

// Why the file cannot be read as a sound, or "" once its bytes are read.
std::string ReadWavBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    std::string problem;
    if (ReadRegularFile(path, kMaxWavFileBytes, bytes, problem)) {
        return {};
    }
    // The limit is added to whatever the reason was, so the message also says what would be
    // accepted.
    return problem + "; a sound is read only from a regular file of at most " +
           ByteCount(kMaxWavFileBytes);
}

std::string StemOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

}  // namespace

void AudioClip::Describe(TypeBuilder<AudioClip>& t) {
    t.Name("Platform.AudioClip")
        .Module("Platform")
        .Field<&AudioClip::file_>("file", Visibility::Private, SerializeField(), ContentPath());
}

AudioClip::~AudioClip() {
    // Runs while the members still exist, as the engine needs buffer_ and its generation to find
    // the copy.
    AudioEngine::Instance().ReleaseBuffer(*this);
}

AudioClip& AudioClip::LoadWav(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (const std::string problem = ReadWavBytes(path, bytes); !problem.empty()) {
        throw ContentError(path, "/", "cannot read the file: " + problem);
    }
    WavData wav = ParseWav(bytes, path);
    // Created only once the WAV has parsed, so a bad file leaves no empty clip behind.
    auto& clip = DataAsset::CreateInstance<AudioClip>();
    clip.Name(StemOf(path));
    clip.Assign(std::move(wav.samples), wav.channels, wav.sampleRate);
    return clip;
}

AudioClip& AudioClip::Create(std::string name, std::vector<int16_t> samples, int32_t channels,
                             int32_t sampleRate) {
    // Must come before the check for whole frames, which divides by the channel count.
    if (channels < 1 || channels > 2) {
        throw ArgumentOutOfRangeException(
            "audio clip '" + name + "': expected 1 or 2 channels, got " + std::to_string(channels));
    }
    if (sampleRate < kWavMinSampleRate || sampleRate > kWavMaxSampleRate) {
        throw ArgumentOutOfRangeException("audio clip '" + name + "': expected a sample rate of " +
                                          std::to_string(kWavMinSampleRate) + " to " +
                                          std::to_string(kWavMaxSampleRate) + " Hz, got " +
                                          std::to_string(sampleRate));
    }
    // Five samples on two channels leave a remainder of 1 and are refused, as is an empty list.
    if (samples.empty() || samples.size() % static_cast<size_t>(channels) != 0) {
        throw ArgumentException("audio clip '" + name + "': expected whole frames of " +
                                std::to_string(channels) + " samples, got " +
                                std::to_string(samples.size()) + " samples");
    }
    auto& clip = DataAsset::CreateInstance<AudioClip>();
    // The name is moved from only here, after the last message that uses it.
    clip.Name(std::move(name));
    clip.Assign(std::move(samples), channels, sampleRate);
    return clip;
}

float AudioClip::Length() const {
    // Both sides are made float so that fractions survive: 11025 frames at 22050 Hz give 0.5
    // seconds, where integer division would give 0.
    return static_cast<float>(SamplesPerChannel()) / static_cast<float>(sampleRate_);
}

int32_t AudioClip::SamplesPerChannel() const {
    // A stereo frame holds two samples, so 200 samples on two channels are 100 frames.
    return static_cast<int32_t>(samples_.size() / static_cast<size_t>(channels_));
}

// Needs file_ and the asset's path to be set already. The clip ends up named after the WAV file,
// not after the asset that names it.
void AudioClip::OnAfterDeserialize() {
    const std::string asset = Content::FilePath(AssetPath());
    if (file_.empty()) {
        throw ContentError(asset, "/fields/file",
                           "expected the path of a WAV file under the content folder");
    }
    std::string problem;
    const std::string resolved = Content::ResolveFile(file_, problem);
    // An empty result means the path was refused, and problem then holds the reason.
    if (resolved.empty()) {
        throw ContentError(asset, "/fields/file",
                           "expected a path inside the content folder, but " + problem);
    }
    // Used for messages only: it keeps the path as the asset wrote it, while the reading uses the
    // resolved one.
    const std::string wavFile = (std::filesystem::path(Content::Root()) / file_).string();
    std::vector<uint8_t> bytes;
    if (const std::string unread = ReadWavBytes(resolved, bytes); !unread.empty()) {
        throw ContentError(asset, "/fields/file",
                           "cannot read the WAV file '" + wavFile + "': " + unread);
    }
    WavData wav = ParseWav(bytes, wavFile);
    Name(StemOf(file_));
    Assign(std::move(wav.samples), wav.channels, wav.sampleRate);
}

// Takes the values as given, so callers check them first; a channel count of 0 would make
// SamplesPerChannel divide by zero.
void AudioClip::Assign(std::vector<int16_t> samples, int32_t channels, int32_t sampleRate) {
    samples_ = std::move(samples);
    channels_ = channels;
    sampleRate_ = sampleRate;
}

}  // namespace Platform
