#pragma once

#include "platform/reflection/Reflect.h"

namespace VORKEngine {

// An authored span of values, given by its minimum and its length.
struct RangedFloat {
    VORK_REFLECT_STRUCT(RangedFloat)

    RangedFloat() = default;
    RangedFloat(float min, float length) : min(min), length(length) {}

    float max() const { return min + length; }

    // Uniform in [min, max], both ends included.
    float GetRandom() const;
    // The value at a fraction of the span: min at 0, max at 1.
    float Evaluate(float prcent) const;
    // The fraction of the span at which value lies; not finite for a length of 0.
    float MathPercent(float value) const;

    float min = 0.0F;
    float length = 0.0F;
};

}  // namespace VORKEngine
