/*
 * Checks a one-dimensional quasi-random sequence whose draws depend only on a seed and an
 * iteration counter. Each draw advances the counter and returns the fraction of the seed plus that
 * many golden-ratio steps. The remaining tests cover how a seed is made from an integer, a float
 * or the clock.
 */
#include "framework/containers/Quasi1DRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using VORKEngine::Quasi1DRandom;

TEST(Quasi1DRandomTest, TheStepIsTheInverseGoldenRatioInFloat) {
    EXPECT_EQ(Quasi1DRandom::G, 1.618034F);
    EXPECT_EQ(Quasi1DRandom::A1, 0.618034005F);
}

// From seed 0.5 the sums are 1.118034, 1.736068 and 2.354102, and their fractions are the expected
// draws. Seed 1 gives the same draws as seed 0.
TEST(Quasi1DRandomTest, TheSequenceAddsTheStepToTheSeedAndKeepsTheFraction) {
    struct Case {
        float seed;
        std::vector<float> values;
    };
    const Case cases[] = {
        {0.0F, {0.618034F, 0.236068F, 0.854102F, 0.472136F}},
        {0.5F, {0.118034F, 0.736068F, 0.354102F}},
        {1.0F, {0.618034F, 0.236068F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        Quasi1DRandom random(0);
        random.seed = c.seed;
        for (size_t i = 0; i < c.values.size(); ++i) {
            const float value = random.Random();
            EXPECT_NEAR(value, c.values[i], 5e-7) << "draw " << i + 1;
            EXPECT_GE(value, 0);
            EXPECT_LT(value, 1);
        }
        EXPECT_EQ(random.iteration, static_cast<int32_t>(c.values.size()));
    }
}

// The sign is dropped: -1073741824 over 2147483647 gives about 0.5. The lowest int32 has no
// positive int32 counterpart, yet must still give 1.
TEST(Quasi1DRandomTest, SeedsAreFractionsOfTheLargestValueOfTheirType) {
    struct Case {
        Quasi1DRandom random;
        float seed;
    };
    const Case cases[] = {
        {Quasi1DRandom(0), 0},
        {Quasi1DRandom(std::numeric_limits<int32_t>::max()), 1},
        {Quasi1DRandom(-1073741824), 0.5F},
        {Quasi1DRandom(std::numeric_limits<int32_t>::min()), 1},
        {Quasi1DRandom(0.0F), 0},
        {Quasi1DRandom(std::numeric_limits<float>::max()), 1},
        {Quasi1DRandom(-std::numeric_limits<float>::max() / 4), 0.25F},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.random.seed, c.seed);
        EXPECT_EQ(c.random.iteration, 0);
    }
}

// Year 2000 is about 6.31e17 ticks, and 6.31e17 / 9.22e18 is 0.0684; year 2200 gives about 0.0753.
TEST(Quasi1DRandomTest, TheClockSeedIsTheLocalTimeAsAFractionOfTheLargest64BitCount) {
    // 100 ns ticks since year 1 over 2^63 - 1 lie near 0.07 for the years 2000 to 2200.
    const Quasi1DRandom random;
    EXPECT_GT(random.seed, 0.068F);
    EXPECT_LT(random.seed, 0.076F);
    EXPECT_EQ(&Quasi1DRandom::Global(), &Quasi1DRandom::Global());
    EXPECT_GT(Quasi1DRandom::Global().seed, 0.068F);
}

}  // namespace
