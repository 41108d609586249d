/*
 * Registers a float span with reflection and converts between fractions and values; for a nonzero
 * length, Evaluate and MathPercent undo each other up to rounding.
 */
#include "framework/containers/RangedFloat.h"

#include "platform/core/Random.h"

namespace VORKEngine {

void RangedFloat::Describe(Platform::TypeBuilder<RangedFloat>& t) {
    t.Name("VORKEngine.RangedFloat")
        .Serializable()
        .ValueType()
        .Field<&RangedFloat::min>("min")
        .Field<&RangedFloat::length>("length");
}

float RangedFloat::GetRandom() const {
    return Platform::Random::Range(min, max());
}

float RangedFloat::Evaluate(float prcent) const {
    // Not clamped: min 2 and length 4 give 8 at 1.5.
    return min + length * prcent;
}

float RangedFloat::MathPercent(float value) const {
    return (value - min) / length;
}

}  // namespace VORKEngine
