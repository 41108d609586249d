/*
 * Checks the two-component vector: arithmetic, normalising, interpolation and stepping towards a
 * target. Inputs are mostly chosen to give exact floats, so most results are compared with plain
 * equality.
 */
#include "platform/math/Vec2.h"

#include <gtest/gtest.h>

#include "tests/platform/math/Near.h"

namespace Platform {
namespace {

TEST(Vec2, DefaultsToZeroAndOperatesComponentwise) {
    EXPECT_EQ(Vec2{}, Vec2::Zero());
    const Vec2 a{1, 2};
    const Vec2 b{4, -6};
    EXPECT_EQ(a + b, (Vec2{5, -4}));
    EXPECT_EQ(a - b, (Vec2{-3, 8}));
    EXPECT_EQ(-a, (Vec2{-1, -2}));
    EXPECT_EQ(3 * a, (Vec2{3, 6}));
    EXPECT_EQ(a * 3, 3 * a);
    EXPECT_EQ(b / 2, (Vec2{2, -3}));
    EXPECT_NE(a, b);

    Vec2 c = a;
    c += b;
    c -= Vec2::One();
    c *= 2;
    c /= 8;
    // From (1, 2), the steps give (5, -4), (4, -5), (8, -10) and then (1, -1.25).
    EXPECT_EQ(c, (Vec2{1, -1.25f}));

    EXPECT_EQ(Vec2::Scale(a, b), (Vec2{4, -12}));
    EXPECT_FLOAT_EQ(Vec2::Dot(a, b), -8);
    EXPECT_FLOAT_EQ(Vec2::Distance({1, 1}, {4, 5}), 5);
    EXPECT_FLOAT_EQ(Vec2::Dot(Vec2::Up(), Vec2::Right()), 0);
}

TEST(Vec2, NormalizesToUnitLengthButLeavesTinyVectorsAtZero) {
    EXPECT_FLOAT_EQ((Vec2{3, 4}.Length()), 5);
    EXPECT_FLOAT_EQ((Vec2{3, 4}.SqrLength()), 25);
    const Vec2 unit = Vec2{3, -4}.Normalized();
    EXPECT_NEAR(unit.x, 0.6f, 1e-6f);
    EXPECT_NEAR(unit.y, -0.8f, 1e-6f);
    EXPECT_EQ(Vec2::Zero().Normalized(), Vec2::Zero());
    // Not zero, but too short to give a dependable direction, so it normalises to zero and not to
    // up.
    EXPECT_EQ((Vec2{0, 1e-6f}.Normalized()), Vec2::Zero());

    Vec2 v{0, 7};
    v.Normalize();
    EXPECT_EQ(v, Vec2::Up());
}

TEST(Vec2, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vec2 a{0, 10};
    const Vec2 b{4, 20};
    EXPECT_EQ(Vec2::Lerp(a, b, 0.5f), (Vec2{2, 15}));
    EXPECT_EQ(Vec2::Lerp(a, b, -2), a);
    EXPECT_EQ(Vec2::Lerp(a, b, 2), b);
    // At 1.5 the result lies half the span past b: 0 + 1.5 * 4 is 6, and 10 + 1.5 * 10 is 25.
    EXPECT_EQ(Vec2::LerpUnclamped(a, b, 1.5f), (Vec2{6, 25}));
}

TEST(Vec2, MoveTowardsStepsWithoutOvershooting) {
    const Vec2 start{1, 1};
    const Vec2 target{4, 5};
    // The target is 5 away, so a step of 2.5 covers half the offset (3, 4).
    const Vec2 step = Vec2::MoveTowards(start, target, 2.5f);
    EXPECT_NEAR(step.x, 2.5f, 1e-6f);
    EXPECT_NEAR(step.y, 3, 1e-6f);
    // A step equal to the distance must land exactly, without rounding, so callers can compare
    // with the target.
    EXPECT_EQ(Vec2::MoveTowards(start, target, 5), target);
    EXPECT_EQ(Vec2::MoveTowards(start, target, 50), target);
    // The distance is zero here, so scaling the offset by step over distance has to be avoided.
    EXPECT_EQ(Vec2::MoveTowards(target, target, 1), target);
}

}  // namespace
}  // namespace Platform
