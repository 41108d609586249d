/*
 * Turns seeded random numbers, envelopes and filters into float samples that can be layered,
 * looped and finally scaled to 16-bit. Seconds and frames convert through kRate, which the filter
 * coefficients also use. Random and the filters carry state between calls, so call order shapes
 * the output.
 */
#include "tools/synth/Synth.h"

#include <algorithm>
#include <cmath>

namespace Platform::Synth {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;

}  // namespace

size_t FramesFor(float seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0F) * kRate));
}

float TimeOf(size_t frame) {
    return static_cast<float>(frame) / kRate;
}

Random::Random(uint64_t seed) {
    // From state 0 this step leaves kIncrement; the seed is added to that, and the second step
    // multiplies it through the state before any draw.
    Next();
    state_ += seed;
    Next();
}

uint32_t Random::Next() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto shifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<uint32_t>(old >> 59U);
    // With rotation 0 the mask turns a left shift of 32, which is undefined, into 0.
    return (shifted >> rotation) | (shifted << ((32U - rotation) & 31U));
}

float Random::Range(float min, float max) {
    // 24 bits: every value is exact in a float, and 1 is never reached.
    const float unit = static_cast<float>(Next() >> 8U) / 16777216.0F;
    return min + (max - min) * unit;
}

float Decay(float t, float seconds) {
    return std::exp(-t / seconds);
}

float AttackDecay(float t, float attack, float decay) {
    return t < attack ? t / attack : Decay(t - attack, decay);
}

LowPass::LowPass(float cutoffHz) {
    Cutoff(cutoffHz);
}

void LowPass::Cutoff(float cutoffHz) {
    // Only the coefficient changes; y_ stays, so the cutoff can move between samples without a
    // jump in the output.
    a_ = 1.0F - std::exp(-2.0F * kPi * cutoffHz / kRate);
}

float LowPass::Process(float x) {
    y_ += a_ * (x - y_);
    return y_;
}

BandPass::BandPass(float centreHz, float q) {
    const float w = 2.0F * kPi * centreHz / kRate;
    const float alpha = std::sin(w) / (2.0F * q);
    const float a0 = 1.0F + alpha;
    // The coefficient of x1_ is zero for this filter, so Process has no such term.
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2.0F * std::cos(w) / a0;
    a2_ = (1.0F - alpha) / a0;
}

float BandPass::Process(float x) {
    const float y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void MixInto(Signal& target, const Signal& source, size_t at, float gain) {
    for (size_t i = 0; i < source.size() && at + i < target.size(); ++i) {
        target[at + i] += gain * source[i];
    }
}

Signal SeamlessLoop(const Signal& signal, size_t crossfade) {
    // The min keeps the unsigned subtraction from wrapping; a crossfade as long as the signal
    // gives an empty loop.
    const size_t length = signal.size() - std::min(crossfade, signal.size());
    Signal loop(signal.begin(), signal.begin() + static_cast<std::ptrdiff_t>(length));
    // Equal-power fade: the noise in most loops does not correlate with itself.
    for (size_t i = 0; i < crossfade && i < length; ++i) {
        const float t = 0.5F * kPi * static_cast<float>(i) / static_cast<float>(crossfade);
        // At i = 0 this is signal[length], the sample that followed the loop's last one.
        loop[i] = signal[i] * std::sin(t) + signal[length + i] * std::cos(t);
    }
    return loop;
}

std::vector<int16_t> ToPcm16(const Signal& signal, float peak) {
    float loudest = 0;
    for (float s : signal) {
        loudest = std::max(loudest, std::abs(s));
    }
    // Silence stays silent instead of dividing by zero. With peak 0.9 and loudest 2.0, the loudest
    // sample becomes 29490.
    const float scale = loudest > 0 ? peak * 32767.0F / loudest : 0.0F;
    std::vector<int16_t> pcm(signal.size());
    for (size_t i = 0; i < signal.size(); ++i) {
        const long value = std::lround(signal[i] * scale);
        pcm[i] = static_cast<int16_t>(std::clamp(value, -32768L, 32767L));
    }
    return pcm;
}

}  // namespace Platform::Synth
