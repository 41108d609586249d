#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Platform {

// 16-bit PCM WAV (RIFF/WAVE), mono or stereo: the only sound file format the platform reads
// and writes.
struct WavData {
    int32_t channels = 0;
    int32_t sampleRate = 0;
    // Interleaved: frame after frame, one sample per channel.
    std::vector<int16_t> samples;
};

constexpr int32_t kWavMinSampleRate = 8000;
constexpr int32_t kWavMaxSampleRate = 192000;
constexpr size_t kWavHeaderSize = 44;
// About six minutes of CD-quality stereo: the largest sound file the platform reads.
constexpr size_t kMaxWavFileBytes = size_t{64} << 20;

// Decodes a whole file's bytes; anything it cannot trust (truncated, not 16-bit PCM, sizes past
// the end, zero or more than two channels, rates outside 8000..192000 Hz) throws a ContentError
// naming fileName and the byte where the problem is.
WavData ParseWav(std::span<const uint8_t> bytes, const std::string& fileName);

// The 44-byte header of a plain PCM file holding dataBytes bytes of samples.
std::array<uint8_t, kWavHeaderSize> WavHeader(int32_t channels, int32_t sampleRate,
                                              uint32_t dataBytes);

// A whole file: header, then the samples little-endian.
std::vector<uint8_t> EncodeWav(int32_t channels, int32_t sampleRate,
                               std::span<const int16_t> samples);

}  // namespace Platform
