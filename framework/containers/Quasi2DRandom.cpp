/*
 * Draws points by stepping both axes from one seed with different factors and keeping the
 * fractions. Seed and counter are the whole state, so restoring both resumes the sequence.
 */
#include "framework/containers/Quasi2DRandom.h"

#include <cmath>

#include "framework/containers/QuasiRandomSeed.h"

namespace VORKEngine {

void Quasi2DRandom::Describe(Platform::TypeBuilder<Quasi2DRandom>& t) {
    t.Name("VORKEngine.Quasi2DRandom")
        .Serializable()
        .Field<&Quasi2DRandom::seed>("seed")
        .Field<&Quasi2DRandom::iteration>("iteration");
}

Quasi2DRandom& Quasi2DRandom::Global() {
    static Quasi2DRandom global;
    return global;
}

Quasi2DRandom::Quasi2DRandom() : seed(QuasiRandomSeed::FromClock()) {}

Quasi2DRandom::Quasi2DRandom(int32_t seed) : seed(QuasiRandomSeed::FromInt(seed)) {}

Quasi2DRandom::Quasi2DRandom(float seed) : seed(QuasiRandomSeed::FromFloat(seed)) {}

Platform::Vec2 Quasi2DRandom::Random2D() {
    ++iteration;
    const auto n = static_cast<float>(iteration);
    const float x = seed + A1 * n;
    // The same n serves both axes: seed 0.5 at n = 1 gives about (0.255, 0.070).
    const float y = seed + A2 * n;
    return {x - std::floor(x), y - std::floor(y)};
}

}  // namespace VORKEngine
