#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Platform::Synth {

// Building blocks for sounds made by code: mono float signals in -1..1 at one rate. Everything
// is plain arithmetic from a seeded generator, so the same seed gives the same samples for the
// same build.

constexpr int32_t kRate = 22050;
constexpr float kPi = 3.14159265358979F;

using Signal = std::vector<float>;

size_t FramesFor(float seconds);
float TimeOf(size_t frame);

// PCG32 (XSH-RR); its own stream, so making sounds never disturbs the run's random sequence.
class Random {
public:
    explicit Random(uint64_t seed);
    uint32_t Next();
    // Uniform in [min, max).
    float Range(float min, float max);
    // White noise sample in [-1, 1).
    float Noise() { return Range(-1.0F, 1.0F); }

private:
    uint64_t state_ = 0;
};

// exp(-t / seconds): a strike that dies away.
float Decay(float t, float seconds);
// A linear rise over attack seconds, then Decay.
float AttackDecay(float t, float attack, float decay);

class LowPass {
public:
    explicit LowPass(float cutoffHz);
    float Process(float x);
    void Cutoff(float cutoffHz);

private:
    float a_ = 0;
    float y_ = 0;
};

// Keeps a band around a centre; q sets how narrow (resonant bodies: wood, strings).
class BandPass {
public:
    BandPass(float centreHz, float q);
    float Process(float x);

private:
    float b0_, b2_, a1_, a2_;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Adds source into target starting at frame at; what would run past the end is dropped.
void MixInto(Signal& target, const Signal& source, size_t at, float gain = 1.0F);

// Folds the last crossfade frames over the start: the result, crossfade frames shorter,
// continues from its last sample into its first as if it never ended.
Signal SeamlessLoop(const Signal& signal, size_t crossfade);

// Scales to the given peak (of full scale) and rounds to 16-bit samples.
std::vector<int16_t> ToPcm16(const Signal& signal, float peak);

}  // namespace Platform::Synth
