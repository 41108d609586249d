#pragma once

#include <cstdint>

#include "platform/reflection/Reflect.h"

namespace VORKEngine {

// The golden-ratio additive sequence: values that fill [0, 1) evenly. All arithmetic is 32-bit
// float, so past a few million draws the values fall on a coarse grid; meant for short runs.
class Quasi1DRandom {
    VORK_REFLECT_STRUCT(Quasi1DRandom)

    static constexpr float G = 1.618034F;
    // In float, like the rest of the arithmetic: 0.618034005.
    static constexpr float A1 = 1.0F / G;

    // A shared sequence seeded from the clock.
    static Quasi1DRandom& Global();

    // Seeded from the local time.
    Quasi1DRandom();
    explicit Quasi1DRandom(int32_t seed);
    explicit Quasi1DRandom(float seed);

    // The next value, in [0, 1).
    float Random();

    // In [0, 1].
    float seed = 0.0F;
    // Values drawn so far.
    int32_t iteration = 0;
};

}  // namespace VORKEngine
