#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace Platform {

// Streams 16-bit PCM into a WAV file; the header's sizes are filled in when it closes. Every
// write, the header's rewrite and the close are checked: the first that fails (a full disk)
// stops the recording and is kept as its error.
class WaveRecorder {
public:
    WaveRecorder() = default;
    ~WaveRecorder() { Close(); }
    WaveRecorder(const WaveRecorder&) = delete;
    WaveRecorder& operator=(const WaveRecorder&) = delete;

    // Throws an ArgumentException naming the file and the reason when it cannot be created.
    void Open(const std::string& path, int32_t channels, int32_t sampleRate);
    // Interleaved samples; they may be byte-swapped in place on a big-endian machine.
    void Write(std::span<int16_t> samples);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    // Why the last recording is not whole on disk; "" while it is.
    const std::string& Error() const { return error_; }

private:
    void Fail(const char* what);

    std::FILE* file_ = nullptr;
    std::string path_;
    std::string error_;
    uint64_t dataBytes_ = 0;
    int32_t channels_ = 0;
    int32_t sampleRate_ = 0;
};

}  // namespace Platform
