/*
 * Checks the three-component vector, from plain arithmetic to products, angles, clamping and
 * projection. Exact equality is used where the arithmetic is exact or an input must come back
 * unchanged, and Near where a square root or division rounds. Zero and tiny vectors recur
 * throughout, because they have no usable direction and must not cause a division by zero.
 */
#include "platform/math/Vec3.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/platform/math/Near.h"

namespace Platform {
namespace {

TEST(Vec3, DefaultsToZeroAndOperatesComponentwise) {
    EXPECT_EQ(Vec3{}, Vec3::Zero());
    const Vec3 a{1, 2, 3};
    const Vec3 b{4, -5, 6};
    EXPECT_EQ(a + b, (Vec3{5, -3, 9}));
    EXPECT_EQ(a - b, (Vec3{-3, 7, -3}));
    EXPECT_EQ(-a, (Vec3{-1, -2, -3}));
    EXPECT_EQ(a * 2, (Vec3{2, 4, 6}));
    EXPECT_EQ(2 * a, a * 2);
    EXPECT_EQ(b / 2, (Vec3{2, -2.5f, 3}));
    EXPECT_NE(a, b);

    Vec3 c = a;
    c += b;
    c -= Vec3::One();
    c *= 2;
    c /= 4;
    // From (1, 2, 3), the steps give (5, -3, 9), (4, -4, 8), (8, -8, 16) and then (2, -2, 4).
    EXPECT_EQ(c, (Vec3{2, -2, 4}));

    EXPECT_EQ(Vec3::Scale(a, b), (Vec3{4, -10, 18}));
    EXPECT_EQ(Vec3::Min(a, b), (Vec3{1, -5, 3}));
    EXPECT_EQ(Vec3::Max(a, b), (Vec3{4, 2, 6}));
    EXPECT_FLOAT_EQ(Vec3::Dot(a, b), 12);
    // The offset is (2, 3, 6), whose squares add up to 49.
    EXPECT_FLOAT_EQ(Vec3::Distance(Vec3::One(), Vec3{3, 4, 7}), 7);
}

TEST(Vec3, IndexesComponentsAndRejectsOthers) {
    Vec3 v{1, 2, 3};
    v[1] = 5;
    // A const reference selects the read-only operator[], so both overloads are tested, including
    // their range checks.
    const Vec3& view = v;
    EXPECT_EQ(view[0], 1);
    EXPECT_EQ(view[1], 5);
    EXPECT_EQ(view[2], 3);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(view[-1], std::out_of_range);
}

TEST(Vec3, CrossIsRightHanded) {
    struct Case {
        Vec3 a, b, expected;
    };
    // Swapping the operands flips the sign, so up with right gives back. For {1, 2, 3} and {4, 5,
    // 6} the parts are 12 - 15, 12 - 6 and 5 - 8. Parallel vectors give zero.
    const Case cases[] = {
        {Vec3::Right(), Vec3::Up(), Vec3::Forward()}, {Vec3::Up(), Vec3::Forward(), Vec3::Right()},
        {Vec3::Forward(), Vec3::Right(), Vec3::Up()}, {Vec3::Up(), Vec3::Right(), Vec3::Back()},
        {{1, 2, 3}, {4, 5, 6}, {-3, 6, -3}},          {{2, 0, 0}, {5, 0, 0}, Vec3::Zero()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Vec3::Cross(c.a, c.b), c.expected);
    }
}

TEST(Vec3, NormalizesToUnitLengthButLeavesTinyVectorsAtZero) {
    EXPECT_TRUE(Near(Vec3{3, 0, 4}.Normalized(), {0.6f, 0, 0.8f}));
    EXPECT_FLOAT_EQ((Vec3{-2, 7, 1}.Normalized().Length()), 1);
    EXPECT_EQ(Vec3::Zero().Normalized(), Vec3::Zero());
    // Shorter than the cutoff, so the result is zero although the direction is along X.
    EXPECT_EQ((Vec3{1e-6f, 0, 0}.Normalized()), Vec3::Zero());

    Vec3 v{0, -5, 0};
    v.Normalize();
    EXPECT_EQ(v, Vec3::Down());
    EXPECT_FLOAT_EQ((Vec3{1, 2, 2}.SqrLength()), 9);
}

TEST(Vec3, AngleIsUnsignedDegrees) {
    struct Case {
        Vec3 a, b;
        float degrees;
    };
    // The order of the operands does not matter, nor do their lengths. In the 135 case the cosine
    // is -1 divided by the square root of 2. A zero vector has no angle, and 0 is returned instead
    // of NaN.
    const Case cases[] = {
        {Vec3::Right(), Vec3::Up(), 90}, {Vec3::Up(), Vec3::Right(), 90},
        {{2, 0, 0}, {5, 0, 0}, 0},       {Vec3::Forward(), Vec3::Back(), 180},
        {{1, 0, 0}, {3, 3, 0}, 45},      {{0, 0, 1}, {0, -1, -1}, 135},
        {Vec3::Zero(), Vec3::Up(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vec3::Angle(c.a, c.b), c.degrees, 1e-3f);
    }
}

TEST(Vec3, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vec3 a{0, 10, -2};
    const Vec3 b{4, 20, 2};
    EXPECT_EQ(Vec3::Lerp(a, b, 0.25f), (Vec3{1, 12.5f, -1}));
    EXPECT_EQ(Vec3::Lerp(a, b, -1), a);
    EXPECT_EQ(Vec3::Lerp(a, b, 3), b);
    EXPECT_EQ(Vec3::LerpUnclamped(a, b, 2), (Vec3{8, 30, 6}));
    // A negative t goes backwards from a by one whole span of (4, 10, 4).
    EXPECT_EQ(Vec3::LerpUnclamped(a, b, -1), (Vec3{-4, 0, -6}));
}

TEST(Vec3, MoveTowardsStepsWithoutOvershooting) {
    const Vec3 start{1, 1, 1};
    const Vec3 target{1, 4, 5};
    // The offset (0, 3, 4) has length 5, so a step of 2 adds two fifths of it: (0, 1.2, 1.6).
    EXPECT_TRUE(Near(Vec3::MoveTowards(start, target, 2), {1, 2.2f, 2.6f}));
    EXPECT_EQ(Vec3::MoveTowards(start, target, 5), target);
    EXPECT_EQ(Vec3::MoveTowards(start, target, 100), target);
    EXPECT_EQ(Vec3::MoveTowards(target, target, 1), target);
    // A zero step must leave the start exactly as it was.
    EXPECT_EQ(Vec3::MoveTowards(start, target, 0), start);
}

TEST(Vec3, ClampMagnitudeShortensOnlyLongVectors) {
    // The length is 10, so halving it meets the limit of 5. The next vector is exactly at the
    // limit and must come back untouched.
    EXPECT_TRUE(Near(Vec3::ClampMagnitude({0, 6, 8}, 5), {0, 3, 4}));
    EXPECT_EQ(Vec3::ClampMagnitude({0, 3, 4}, 5), (Vec3{0, 3, 4}));
    EXPECT_EQ(Vec3::ClampMagnitude({1, 2, 3}, 0), Vec3::Zero());
}

TEST(Vec3, ProjectsOntoNormalsOfAnyLength) {
    const Vec3 v{3, 4, 5};
    EXPECT_TRUE(Near(Vec3::Project(v, {0, 10, 0}), {0, 4, 0}));
    // The dot product is 7 and the normal's squared length 2, giving a factor of 3.5. Dividing by
    // the squared length is what lets the normal have any length.
    EXPECT_TRUE(Near(Vec3::Project(v, {1, 1, 0}), {3.5f, 3.5f, 0}));
    EXPECT_EQ(Vec3::Project(v, Vec3::Zero()), Vec3::Zero());

    const Vec3 normal{1, 1, 0};
    const Vec3 onPlane = Vec3::ProjectOnPlane(v, normal);
    // This is v without its projection (3.5, 3.5, 0), so nothing is left along the normal.
    EXPECT_TRUE(Near(onPlane, {-0.5f, 0.5f, 5}));
    EXPECT_NEAR(Vec3::Dot(onPlane, normal), 0, 1e-5f);
    // A zero normal defines no plane, so nothing is removed and v comes back whole.
    EXPECT_EQ(Vec3::ProjectOnPlane(v, Vec3::Zero()), v);
}

}  // namespace
}  // namespace Platform
