#pragma once

#include <cstdint>

namespace VORKEngine {

// The seeds of the quasi-random sequences: fractions in [0, 1].
struct QuasiRandomSeed {
    // |seed / 2147483647|.
    static float FromInt(int32_t seed);
    // |seed / the largest float|.
    static float FromFloat(float seed);
    // The local time in 100 ns ticks since the start of year 1, over 2^63 - 1.
    static float FromClock();
};

}  // namespace VORKEngine
