/*
 * Draws a one-dimensional additive sequence by keeping the fraction of the seed plus a counter
 * times A1. Seed and counter are the whole state, so restoring both resumes the sequence.
 */
#include "framework/containers/Quasi1DRandom.h"

#include <cmath>

#include "framework/containers/QuasiRandomSeed.h"

namespace VORKEngine {

void Quasi1DRandom::Describe(Platform::TypeBuilder<Quasi1DRandom>& t) {
    t.Name("VORKEngine.Quasi1DRandom")
        .Serializable()
        .Field<&Quasi1DRandom::seed>("seed")
        .Field<&Quasi1DRandom::iteration>("iteration");
}

Quasi1DRandom& Quasi1DRandom::Global() {
    static Quasi1DRandom global;
    return global;
}

Quasi1DRandom::Quasi1DRandom() : seed(QuasiRandomSeed::FromClock()) {}

Quasi1DRandom::Quasi1DRandom(int32_t seed) : seed(QuasiRandomSeed::FromInt(seed)) {}

Quasi1DRandom::Quasi1DRandom(float seed) : seed(QuasiRandomSeed::FromFloat(seed)) {}

float Quasi1DRandom::Random() {
    // Advanced before use: from seed 0 the first draws are about 0.618 and 0.236.
    ++iteration;
    const float x = seed + A1 * static_cast<float>(iteration);
    return x - std::floor(x);
}

}  // namespace VORKEngine
