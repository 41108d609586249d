#pragma once

#include <cstdint>

namespace Platform {

// The one random source of a run. PCG32 (XSH-RR, 64-bit state, O'Neill 2014) with a fixed
// stream, so the same seed replays the same sequence on every build and machine.
class Random {
public:
    // The seed a process starts with, and a run after the platform's reset.
    static constexpr uint64_t kStartSeed = 0;

    static void Seed(uint64_t seed);
    static uint64_t CurrentSeed();

    // Uniform in [min, max], both ends included; min when max <= min.
    static float Range(float min, float max);
    // Uniform in [min, max); min when max <= min.
    static int32_t Range(int32_t min, int32_t max);
    // Uniform in [0, 1], both ends included.
    static float Value();

    static uint32_t NextUInt();
};

}  // namespace Platform
