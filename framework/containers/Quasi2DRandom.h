#pragma once

#include <cstdint>

#include "platform/math/Vec2.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine {

// The plastic-number additive sequence: points that fill the unit square evenly, one seed for
// both axes. All arithmetic is 32-bit float, so past a few million draws the points fall on a
// coarse grid; meant for short runs.
class Quasi2DRandom {
    VORK_REFLECT_STRUCT(Quasi2DRandom)

    static constexpr float G = 1.324718F;
    // In float, like the rest of the arithmetic: 0.754877627 and 0.569840252.
    static constexpr float A1 = 1.0F / G;
    static constexpr float A2 = 1.0F / (G * G);

    // A shared sequence seeded from the clock.
    static Quasi2DRandom& Global();

    // Seeded from the local time.
    Quasi2DRandom();
    explicit Quasi2DRandom(int32_t seed);
    explicit Quasi2DRandom(float seed);

    // The next point, in [0, 1) x [0, 1).
    Platform::Vec2 Random2D();

    // In [0, 1].
    float seed = 0.0F;
    // Points drawn so far.
    int32_t iteration = 0;
};

}  // namespace VORKEngine
