/*
 * Reads and writes 16-bit PCM WAV data in memory. ParseWav runs a Parser over the bytes: it checks
 * the RIFF header, walks the chunks, takes the format from 'fmt ' and returns the samples of the
 * first 'data' chunk after it. Each size is checked against what remains before anything behind it
 * is read, and a failed check throws with its byte offset. WavHeader and EncodeWav build the same
 * layout in reverse, and all numbers pass through the little-endian helpers.
 */
#include "platform/audio/WavFormat.h"

#include <algorithm>
#include <optional>

#include "platform/content/ContentError.h"

namespace Platform {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr int32_t kBytesPerSample = 2;

// Low byte first: 0x44 0xAC reads as 0xAC44, 44100. It does no range check, so the caller must
// know that both bytes exist.
uint16_t U16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or more
// would land in the sign bit.
uint32_t U32(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

// The array of 5 is four letters and the terminator, which is not compared.
bool IsTag(std::span<const uint8_t> bytes, size_t at, const char (&tag)[5]) {
    return std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// Printable chunk names in errors, whatever bytes the file holds.
std::string TagText(std::span<const uint8_t> bytes, size_t at) {
    std::string text;
    for (size_t i = at; i < at + 4; ++i) {
        const uint8_t c = bytes[i];
        text += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    }
    return text;
}

struct Format {
    int32_t channels;
    int32_t sampleRate;
};

class Parser {
public:
    Parser(std::span<const uint8_t> bytes, const std::string& file) : bytes_(bytes), file_(file) {}

    WavData Parse() {
        // Covers the tag, the size and the form type, so the fixed offsets read next are in range.
        if (bytes_.size() < 12) {
            Fail(0, "expected a RIFF/WAVE header of 12 bytes, but the file has " +
                        std::to_string(bytes_.size()));
        }
        if (!IsTag(bytes_, 0, "RIFF") || !IsTag(bytes_, 8, "WAVE")) {
            Fail(0, "expected 'RIFF' and 'WAVE', the start of a WAV file");
        }
        // The RIFF size leaves out its own first 8 bytes, so a 44-byte file states 36. The sum is
        // 64-bit, so a size near the 32-bit limit cannot wrap and pass the check. Bytes past this
        // end are ignored.
        const uint64_t end = 8 + static_cast<uint64_t>(U32(bytes_, 4));
        if (end > bytes_.size()) {
            Fail(4, "the RIFF size says the file has " + std::to_string(end) +
                        " bytes, but it has " + std::to_string(bytes_.size()) + " (truncated?)");
        }
        std::optional<Format> format;
        // Each step passes the 8-byte header, the body and a pad byte if the size is odd: a 5-byte
        // chunk at 12 puts the next at 26. If the pad byte takes the offset past the end, the loop
        // simply stops.
        for (uint64_t at = 12; at < end;) {
            if (end - at < 8) {
                Fail(at, "expected a chunk header of 8 bytes, but only " +
                             std::to_string(end - at) + " remain");
            }
            const uint64_t size = U32(bytes_, at + 4);
            const uint64_t body = at + 8;
            // Compared with what remains rather than by adding to the offset; the header check
            // above ensures that the subtraction does not go below zero.
            if (size > end - body) {
                Fail(at + 4, "chunk '" + TagText(bytes_, at) + "' says it has " +
                                 std::to_string(size) + " bytes, but only " +
                                 std::to_string(end - body) + " remain");
            }
            if (IsTag(bytes_, at, "fmt ")) {
                if (format) {
                    Fail(at, "expected one 'fmt ' chunk, but there is a second");
                }
                format = ReadFormat(body, size);
            } else if (IsTag(bytes_, at, "data")) {
                // The samples cannot be split into frames without the format, so the order of the
                // two chunks matters. Chunks with other tags are skipped.
                if (!format) {
                    Fail(at, "expected the 'fmt ' chunk before the 'data' chunk");
                }
                return ReadSamples(*format, body, size);
            }
            // Chunks are padded to even sizes.
            at = body + size + (size & 1);
        }
        // Also reached when the RIFF size leaves no room for chunks, as the loop then never runs.
        Fail(12, format ? "expected a 'data' chunk" : "expected a 'fmt ' chunk");
    }

private:
    [[noreturn]] void Fail(uint64_t at, const std::string& problem) const {
        throw ContentError(file_, "byte " + std::to_string(at), problem);
    }

    // Takes the offset of the chunk's body, which Parse has already checked to lie within the
    // file. Bytes after the first 16 are accepted but not read.
    Format ReadFormat(uint64_t at, uint64_t size) const {
        if (size < 16) {
            Fail(at, "expected a 'fmt ' chunk of at least 16 bytes, got " + std::to_string(size));
        }
        const uint16_t tag = U16(bytes_, at);
        const int32_t channels = U16(bytes_, at + 2);
        const uint32_t rate = U32(bytes_, at + 4);
        const uint32_t byteRate = U32(bytes_, at + 8);
        const int32_t blockAlign = U16(bytes_, at + 12);
        const int32_t bits = U16(bytes_, at + 14);
        if (tag != kFormatPcm) {
            Fail(at, "expected PCM samples (format 1), got format " + std::to_string(tag));
        }
        if (channels < 1 || channels > 2) {
            Fail(at + 2, "expected 1 or 2 channels, got " + std::to_string(channels));
        }
        // Compared while still unsigned, so a huge rate fails here and does not turn negative in
        // the cast to int32_t at the end.
        if (rate < static_cast<uint32_t>(kWavMinSampleRate) ||
            rate > static_cast<uint32_t>(kWavMaxSampleRate)) {
            Fail(at + 4, "expected a sample rate of " + std::to_string(kWavMinSampleRate) + " to " +
                             std::to_string(kWavMaxSampleRate) + " Hz, got " +
                             std::to_string(rate));
        }
        if (bits != 8 * kBytesPerSample) {
            Fail(at + 14, "expected 16-bit samples, got " + std::to_string(bits) + "-bit");
        }
        // One frame across all channels: 2 bytes for mono, 4 for stereo.
        if (blockAlign != channels * kBytesPerSample) {
            Fail(at + 12, "expected a block size of " + std::to_string(channels * kBytesPerSample) +
                              " bytes, got " + std::to_string(blockAlign));
        }
        // Must agree with the fields already checked: 44100 Hz stereo gives 44100 × 4 = 176400.
        // The rate limit keeps the product at 768000 or less, far from overflow.
        if (byteRate != rate * static_cast<uint32_t>(blockAlign)) {
            Fail(at + 8, "expected " + std::to_string(rate * static_cast<uint32_t>(blockAlign)) +
                             " bytes per second, got " + std::to_string(byteRate));
        }
        return {channels, static_cast<int32_t>(rate)};
    }

    WavData ReadSamples(const Format& format, uint64_t at, uint64_t size) const {
        const uint64_t frameBytes = static_cast<uint64_t>(format.channels) * kBytesPerSample;
        // Tested apart from the next check, which zero would pass.
        if (size == 0) {
            Fail(at, "expected at least one sample frame, the 'data' chunk is empty");
        }
        // Keeps the channels complete: a stereo chunk of 10 bytes would end with half a frame.
        if (size % frameBytes != 0) {
            Fail(at, "expected whole frames of " + std::to_string(frameBytes) +
                         " bytes, but the 'data' chunk has " + std::to_string(size));
        }
        WavData wav{format.channels, format.sampleRate, {}};
        // The size was checked against the file before this, so a false size cannot cause a huge
        // allocation.
        wav.samples.resize(size / kBytesPerSample);
        for (size_t i = 0; i < wav.samples.size(); ++i) {
            // The cast keeps the bits and brings back the sign: 0xFFFF becomes -1.
            wav.samples[i] = static_cast<int16_t>(U16(bytes_, at + 2 * i));
        }
        return wav;
    }

    std::span<const uint8_t> bytes_;
    // Held by reference like the bytes, so the parser must not outlive the call that made it.
    const std::string& file_;
};

void Put16(uint8_t* at, uint16_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

// Shifts write the low byte first whatever the machine's own byte order.
void Put32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

void PutTag(uint8_t* at, const char (&tag)[5]) {
    std::copy(tag, tag + 4, at);
}

}  // namespace

WavData ParseWav(std::span<const uint8_t> bytes, const std::string& fileName) {
    return Parser(bytes, fileName).Parse();
}

// Fills in the fields at the offsets a plain PCM file has, with values that ReadFormat accepts for
// a supported rate and channel count.
std::array<uint8_t, kWavHeaderSize> WavHeader(int32_t channels, int32_t sampleRate,
                                              uint32_t dataBytes) {
    const auto blockAlign = static_cast<uint16_t>(channels * kBytesPerSample);
    std::array<uint8_t, kWavHeaderSize> header{};
    PutTag(&header[0], "RIFF");
    // Everything after this field counts, so 1000 bytes of samples give 1036.
    Put32(&header[4], dataBytes + static_cast<uint32_t>(kWavHeaderSize - 8));
    PutTag(&header[8], "WAVE");
    PutTag(&header[12], "fmt ");
    // The length of the format body, which runs from offset 20 to 35.
    Put32(&header[16], 16);
    Put16(&header[20], kFormatPcm);
    Put16(&header[22], static_cast<uint16_t>(channels));
    Put32(&header[24], static_cast<uint32_t>(sampleRate));
    Put32(&header[28], static_cast<uint32_t>(sampleRate) * blockAlign);
    Put16(&header[32], blockAlign);
    Put16(&header[34], 8 * kBytesPerSample);
    PutTag(&header[36], "data");
    Put32(&header[40], dataBytes);
    return header;
}

std::vector<uint8_t> EncodeWav(int32_t channels, int32_t sampleRate,
                               std::span<const int16_t> samples) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);
    const auto header = WavHeader(channels, sampleRate, dataBytes);
    std::vector<uint8_t> file(header.begin(), header.end());
    // Makes room for the samples behind the header: 3 samples take 6 bytes, so the file has 50.
    file.resize(kWavHeaderSize + dataBytes);
    for (size_t i = 0; i < samples.size(); ++i) {
        // Going through uint16_t keeps the bit pattern, so -2 is stored as FE FF and ParseWav
        // reads it back as -2.
        Put16(&file[kWavHeaderSize + 2 * i], static_cast<uint16_t>(samples[i]));
    }
    return file;
}

}  // namespace Platform
