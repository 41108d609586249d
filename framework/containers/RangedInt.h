#pragma once

#include <cstdint>

#include "platform/reflection/Reflect.h"

namespace VORKEngine {

// An authored span of integers, given by its minimum and its length.
struct RangedInt {
    VORK_REFLECT_STRUCT(RangedInt)

    RangedInt() = default;
    RangedInt(int32_t min, int32_t length) : min(min), length(length) {}

    int32_t max() const { return min + length; }

    // Uniform over the integers of [min, max), max excluded; min for a length of 0.
    float GetRandom() const;
    // The value at a fraction of the span: min at 0, max at 1.
    float Evaluate(float prcent) const;
    // The fraction of the span at which value lies; not finite for a length of 0.
    float MathPercent(float value) const;

    int32_t min = 0;
    int32_t length = 0;
};

}  // namespace VORKEngine
