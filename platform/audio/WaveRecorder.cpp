/*
 * Records PCM samples to a WAV file whose length is unknown until the end. Open writes a header
 * with a data size of 0, Write appends samples and counts their bytes, and Close rewrites the
 * header with that count. A failed write goes through Fail, which drops the file, so later Write
 * and Close calls do nothing until the next Open.
 */
#include "platform/audio/WaveRecorder.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/audio/WavFormat.h"
#include "platform/core/Errors.h"

namespace Platform {
namespace {

// A WAV file counts its bytes in 32 bits; a longer recording keeps its first 4 GiB readable.
constexpr uint64_t kMaxDataBytes = UINT32_MAX - kWavHeaderSize;

}  // namespace

void WaveRecorder::Open(const std::string& path, int32_t channels, int32_t sampleRate) {
    // The old recording is finished first, while path_, channels_ and dataBytes_ still describe
    // it.
    Close();
    error_.clear();
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) {
        throw ArgumentException("cannot write the audio recording '" + path + "' (" +
                                std::strerror(errno) + ")");
    }
    path_ = path;
    channels_ = channels;
    sampleRate_ = sampleRate;
    dataBytes_ = 0;
    const auto header = WavHeader(channels_, sampleRate_, 0);
    if (std::fwrite(header.data(), 1, header.size(), file_) != header.size()) {
        Fail("write");
    }
}

void WaveRecorder::Fail(const char* what) {
    // The message is built before fclose, which may change errno. Callers must hold an open file_.
    if (error_.empty()) {
        error_ = "cannot " + std::string(what) + " the audio recording '" + path_ + "' (" +
                 std::strerror(errno) + ")";
    }
    std::fclose(file_);
    file_ = nullptr;
}

void WaveRecorder::Write(std::span<int16_t> samples) {
    if (file_ == nullptr) {
        return;
    }
    if constexpr (std::endian::native == std::endian::big) {
        // 0x1234 becomes 0x3412, as WAV stores the low byte first.
        for (int16_t& s : samples) {
            const auto u = static_cast<uint16_t>(s);
            s = static_cast<int16_t>((u >> 8) | (u << 8));
        }
    }
    if (std::fwrite(samples.data(), sizeof(int16_t), samples.size(), file_) != samples.size()) {
        Fail("write");
        return;
    }
    dataBytes_ += samples.size_bytes();
}

void WaveRecorder::Close() {
    if (file_ == nullptr) {
        return;
    }
    const auto header = WavHeader(channels_, sampleRate_,
                                  static_cast<uint32_t>(std::min(dataBytes_, kMaxDataBytes)));
    if (std::fseek(file_, 0, SEEK_SET) != 0 ||
        std::fwrite(header.data(), 1, header.size(), file_) != header.size()) {
        Fail("write");
        return;
    }
    // Buffered samples reach the disk only now, so a full disk often shows first here.
    const bool closed = std::fclose(file_) == 0;
    // fclose releases the stream even when it fails, so the pointer is dropped either way.
    file_ = nullptr;
    if (!closed && error_.empty()) {
        error_ = "cannot finish the audio recording '" + path_ + "' (" + std::strerror(errno) + ")";
    }
}

}  // namespace Platform
