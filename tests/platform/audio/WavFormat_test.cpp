/*
 * Checks the WAV encoder and parser against each other and against damaged input. Sound files must
 * come back with the same channels, rate and samples, also when extra chunks or trailing bytes are
 * present. For the failures, each case takes the bytes of one good file, spoils them at a fixed
 * offset, and expects a ContentError that names the file and the problem. The offsets hold only
 * for the layout EncodeWav writes, with 44 bytes ahead of the samples.
 */
#include "platform/audio/WavFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/content/ContentError.h"

using Platform::ContentError;
using Platform::EncodeWav;
using Platform::ParseWav;

namespace {

using Bytes = std::vector<uint8_t>;

// Overwrites two bytes, low byte first as WAV stores numbers. The position is not checked, so at +
// 1 must lie inside the buffer.
void Put16(Bytes& bytes, size_t at, uint16_t value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

void Put32(Bytes& bytes, size_t at, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

// A good mono file: 4 frames at 22050 Hz.
Bytes GoodMono() {
    // Four 16-bit samples take 8 bytes, which makes the file 52 bytes long. The cases below count
    // on these sizes.
    return EncodeWav(1, 22050, std::vector<int16_t>{1, -2, 300, -32768});
}

TEST(WavFormat, RoundTripsMonoAndStereo) {
    // Includes both ends of the 16-bit range, where a sign or width mistake would show.
    const std::vector<int16_t> stereo{0, 1, -1, 32767, -32768, 12345};
    const auto wav = ParseWav(EncodeWav(2, 44100, stereo), "stereo.wav");
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, 44100);
    EXPECT_EQ(wav.samples, stereo);

    const auto mono = ParseWav(GoodMono(), "mono.wav");
    EXPECT_EQ(mono.channels, 1);
    EXPECT_EQ(mono.sampleRate, 22050);
    EXPECT_EQ(mono.samples, (std::vector<int16_t>{1, -2, 300, -32768}));
}

// Other writers put chunks of their own (odd-sized ones padded) between fmt and data, and
// bytes after the RIFF data.
TEST(WavFormat, SkipsUnknownChunksAndTrailingBytes) {
    Bytes bytes = GoodMono();
    // The chunk states a length of 3, and the final 0 is the padding that brings it to an even
    // size. A parser that ignored the padding would look for the data chunk one byte early.
    const Bytes list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    bytes.insert(bytes.begin() + 36, list.begin(), list.end());
    // The file grew from 52 to 64 bytes, so the RIFF size becomes 56. The byte added next comes
    // after this update and so lies outside the RIFF data.
    Put32(bytes, 4, static_cast<uint32_t>(bytes.size() - 8));
    bytes.push_back(0xAB);
    EXPECT_EQ(ParseWav(bytes, "tagged.wav").samples, (std::vector<int16_t>{1, -2, 300, -32768}));
}

// The function spoils a good file in place; the problem is text the error message must contain.
struct BadCase {
    const char* name;
    std::function<void(Bytes&)> spoil;
    const char* problem;
};

class BadWav : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadWav, IsRejectedNamingTheFile) {
    Bytes bytes = GoodMono();
    GetParam().spoil(bytes);
    try {
        ParseWav(bytes, "sounds/bad.wav");
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), "sounds/bad.wav");
        EXPECT_NE(std::string(error.what()).find("sounds/bad.wav"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find(GetParam().problem), std::string::npos)
            << error.what();
    }
}

// The good file has a block size of 2 and 44100 bytes per second, so 4 and 1 contradict its other
// fields, and 7 data bytes leave half a sample. The fmt size 0xFFFFFFF0 is close to the 32-bit
// limit: adding an offset of 20 in 32 bits would wrap round to 4 and seem to fit. Renaming 'fmt '
// makes it an unknown chunk, so the data is reached without a format.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadWav,
    ::testing::Values(
        BadCase{"Empty", [](Bytes& b) { b.clear(); }, "header of 12 bytes"},
        BadCase{"TruncatedHeader", [](Bytes& b) { b.resize(30); }, "truncated"},
        BadCase{"TruncatedSamples", [](Bytes& b) { b.resize(b.size() - 3); }, "truncated"},
        BadCase{"NotRiff", [](Bytes& b) { b[0] = 'X'; }, "'RIFF'"},
        BadCase{"DataSizePastTheEnd", [](Bytes& b) { Put32(b, 40, 1000); }, "only 8 remain"},
        BadCase{"FmtSizePastTheEnd", [](Bytes& b) { Put32(b, 16, 0xFFFFFFF0U); }, "remain"},
        BadCase{"NotPcm", [](Bytes& b) { Put16(b, 20, 3); }, "format 3"},
        BadCase{"ZeroChannels", [](Bytes& b) { Put16(b, 22, 0); }, "got 0"},
        BadCase{"ThreeChannels", [](Bytes& b) { Put16(b, 22, 3); }, "got 3"},
        BadCase{"RateOfOneHertz", [](Bytes& b) { Put32(b, 24, 1); }, "got 1"},
        BadCase{"AbsurdRate", [](Bytes& b) { Put32(b, 24, 4000000000U); }, "sample rate"},
        BadCase{"EightBit", [](Bytes& b) { Put16(b, 34, 8); }, "16-bit"},
        BadCase{"LyingBlockSize", [](Bytes& b) { Put16(b, 32, 4); }, "block size"},
        BadCase{"LyingByteRate", [](Bytes& b) { Put32(b, 28, 1); }, "bytes per second"},
        BadCase{"PartialFrame", [](Bytes& b) { Put32(b, 40, 7); }, "whole frames"},
        BadCase{"NoSamples",
                [](Bytes& b) {
                    // The data size, the file length and the RIFF size (44 - 8 = 36) are changed
                    // together, so the lack of samples is the only thing wrong.
                    Put32(b, 40, 0);
                    b.resize(44);
                    Put32(b, 4, 36);
                },
                "at least one sample"},
        BadCase{"NoDataChunk",
                [](Bytes& b) {
                    // Cuts the file right after the fmt chunk and sets the RIFF size to match, 36
                    // - 8 = 28, so that it does not count as truncated.
                    b.resize(36);
                    Put32(b, 4, 28);
                },
                "'data' chunk"},
        BadCase{"DataBeforeFormat", [](Bytes& b) { b[12] = 'x'; }, "before the 'data'"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
