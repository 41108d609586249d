/*
 * Registers an integer span with reflection and maps it to and from fractions; results are floats,
 * though the bounds are integers.
 */
#include "framework/containers/RangedInt.h"

#include "platform/core/Random.h"

namespace VORKEngine {

void RangedInt::Describe(Platform::TypeBuilder<RangedInt>& t) {
    t.Name("VORKEngine.RangedInt")
        .Serializable()
        .ValueType()
        .Field<&RangedInt::min>("min")
        .Field<&RangedInt::length>("length");
}

float RangedInt::GetRandom() const {
    // The draw is made on integers and then cast, so the result is a whole number.
    return static_cast<float>(Platform::Random::Range(min, max()));
}

float RangedInt::Evaluate(float prcent) const {
    // Not rounded: min 1 and length 3 give 2.5 at 0.5.
    return static_cast<float>(min) + static_cast<float>(length) * prcent;
}

float RangedInt::MathPercent(float value) const {
    return (value - static_cast<float>(min)) / static_cast<float>(length);
}

}  // namespace VORKEngine
