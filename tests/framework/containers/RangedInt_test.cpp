/*
 * Checks an integer span whose random draws are whole numbers below the maximum, while its
 * conversions to and from fractions work in float.
 */
#include "framework/containers/RangedInt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "tests/support/World.h"

namespace {

using VORKEngine::RangedInt;

using RangedIntTest = Tests::WorldTest;

// Minimum 2 and length 3 allow 2, 3 and 4 but not 5. A zero length returns the minimum.
TEST_F(RangedIntTest, RandomValuesAreTheIntegersBelowTheMaximum) {
    const RangedInt range(2, 3);
    EXPECT_EQ(range.max(), 5);
    std::map<float, int> seen;
    for (int i = 0; i < 300; ++i) {
        ++seen[range.GetRandom()];
    }
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_EQ(seen.begin()->first, 2);
    EXPECT_EQ(seen.rbegin()->first, 4);
    EXPECT_EQ(seen.count(3), 1U);

    EXPECT_EQ(RangedInt(7, 0).GetRandom(), 7);
}

TEST_F(RangedIntTest, EvaluateAndMathPercentAreInFloat) {
    const RangedInt range(2, 3);
    EXPECT_FLOAT_EQ(range.Evaluate(0.5F), 3.5F);
    EXPECT_FLOAT_EQ(range.Evaluate(1), 5);
    // (3 - 2) / 3 must not be cut to 0 by integer division.
    EXPECT_FLOAT_EQ(range.MathPercent(3), 1.0F / 3.0F);
    EXPECT_FLOAT_EQ(range.MathPercent(3.5F), 0.5F);
    EXPECT_FALSE(std::isfinite(RangedInt(2, 0).MathPercent(3)));
}

}  // namespace
