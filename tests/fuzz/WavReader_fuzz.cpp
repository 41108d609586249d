// libFuzzer target for the WAV reader: any bytes either parse into a clip that holds together
// or are rejected with a ContentError; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/audio/WavFormat.h"
#include "platform/content/ContentError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Platform::WavData wav;
    try {
        wav = Platform::ParseWav(std::span(data, size), "fuzz.wav");
    } catch (const Platform::ContentError&) {
        return 0;
    }
    const bool sane = (wav.channels == 1 || wav.channels == 2) &&
                      wav.sampleRate >= Platform::kWavMinSampleRate &&
                      wav.sampleRate <= Platform::kWavMaxSampleRate && !wav.samples.empty() &&
                      wav.samples.size() % static_cast<size_t>(wav.channels) == 0 &&
                      wav.samples.size() * 2 <= size;
    if (!sane) {
        std::abort();
    }
    // What was read writes back and reads again the same.
    const auto again = Platform::ParseWav(
        Platform::EncodeWav(wav.channels, wav.sampleRate, wav.samples), "again.wav");
    if (again.channels != wav.channels || again.sampleRate != wav.sampleRate ||
        again.samples != wav.samples) {
        std::abort();
    }
    return 0;
}
