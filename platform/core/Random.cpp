#include "platform/core/Random.h"

namespace Platform {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
// Stream 54 of PCG's reference demo, so the sequence can be checked against published values.
constexpr uint64_t kIncrement = (54ULL << 1U) | 1U;

uint64_t state = 0;
uint64_t seed = 0;

uint32_t Next() {
    const uint64_t old = state;
    state = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rot = static_cast<uint32_t>(old >> 59U);
    return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

struct Seeder {
    Seeder() { Random::Seed(Random::kStartSeed); }
} seeder;

}  // namespace

void Random::Seed(uint64_t value) {
    seed = value;
    state = 0;
    Next();
    state += value;
    Next();
}

uint64_t Random::CurrentSeed() {
    return seed;
}

uint32_t Random::NextUInt() {
    return Next();
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps reach both 0 and 1 exactly.
    constexpr float kScale = 1.0F / 16777215.0F;
    return static_cast<float>(Next() >> 8U) * kScale;
}

float Random::Range(float min, float max) {
    if (!(max > min)) {
        return min;
    }
    const float value = min + (max - min) * Value();
    // Rounding of min + span can step past max by one ulp.
    return value > max ? max : value;
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Rejection sampling keeps the draw unbiased for spans that do not divide 2^32.
    const uint32_t threshold = (0U - span) % span;
    uint32_t draw = Next();
    while (draw < threshold) {
        draw = Next();
    }
    return static_cast<int32_t>(static_cast<int64_t>(min) + draw % span);
}

}  // namespace Platform
