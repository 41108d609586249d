#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace Platform {

// Streams 16-bit PCM into a WAV file; the header's sizes are filled in when it closes.
class WaveRecorder {
public:
    WaveRecorder() = default;
    ~WaveRecorder() { Close(); }
    WaveRecorder(const WaveRecorder&) = delete;
    WaveRecorder& operator=(const WaveRecorder&) = delete;

    // Throws an ArgumentException naming the file when it cannot be created.
    void Open(const std::string& path, int32_t channels, int32_t sampleRate);
    // Interleaved samples; they may be byte-swapped in place on a big-endian machine.
    void Write(std::span<int16_t> samples);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
    uint64_t dataBytes_ = 0;
    int32_t channels_ = 0;
    int32_t sampleRate_ = 0;
};

}  // namespace Platform
