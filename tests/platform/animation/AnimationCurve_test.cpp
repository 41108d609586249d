#include "platform/animation/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Platform::AnimationCurve;

TEST(AnimationCurve, EvaluatesCubicHermiteBetweenKeysAndHoldsTheEnds) {
    AnimationCurve curve;
    curve.keys = {{0, 0, 0, 2}, {2, 1, -1, 0}, {3, -1, 0, 0}};
    // Hand-computed with h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s, h01 = 3s^2 - 2s^3,
    // h11 = s^3 - s^2 over each key span.
    const struct {
        float time;
        float value;
    } cases[] = {{-1, 0}, {0, 0},    {0.5F, 0.8125F}, {1, 1.25F}, {1.5F, 1.3125F},
                 {2, 1},  {2.5F, 0}, {3, -1},         {7, -1}};
    for (const auto& c : cases) {
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-6F) << "at " << c.time;
    }
}

TEST(AnimationCurve, AuthoringHelpersAndEdgeCurves) {
    const AnimationCurve constant = AnimationCurve::Constant(0, 1, 3);
    const AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 6);
    EXPECT_FLOAT_EQ(constant.Evaluate(0.5F), 3);
    EXPECT_FLOAT_EQ(line.Evaluate(0), 2);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5F), 3);
    EXPECT_FLOAT_EQ(line.Evaluate(2.5F), 5);
    EXPECT_FLOAT_EQ(line.Evaluate(9), 6);

    AnimationCurve single;
    single.keys = {{1, 4, 0, 0}};
    EXPECT_FLOAT_EQ(single.Evaluate(-3), 4);
    EXPECT_FLOAT_EQ(single.Evaluate(5), 4);
    EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(1), 0);
    // A NaN time reads the first key instead of searching past the end.
    EXPECT_FLOAT_EQ(line.Evaluate(std::numeric_limits<float>::quiet_NaN()), 2);
    // Keys whose times do not order read the last key past the first instead of past the end.
    AnimationCurve unordered;
    unordered.keys = {{0, 1, 0, 0}, {std::numeric_limits<float>::quiet_NaN(), 7, 0, 0}};
    EXPECT_FLOAT_EQ(unordered.Evaluate(0.5F), 7);
}

}  // namespace
