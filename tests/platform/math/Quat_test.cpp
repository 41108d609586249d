/*
 * Pins down the conventions of the quaternion type: the order of Euler angles, the direction of
 * turns, the order of products and the choice of the shorter path. Most tests rotate known axes
 * and compare where they land, so they do not depend on how the components are stored. Rotations
 * are compared with either sign accepted, while exact equality is kept for results that must come
 * back unchanged, such as the identity for degenerate input.
 */
#include "platform/math/Quat.h"

#include <gtest/gtest.h>

#include "tests/platform/math/Near.h"

namespace Platform {
namespace {

Quat Negated(Quat q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

::testing::AssertionResult IsUnit(Quat q) {
    // Skips the square root: near 1, the squared length is off by about twice the error of the
    // length.
    const float sqrLength = Quat::Dot(q, q);
    if (std::abs(sqrLength - 1) <= 1e-5f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "squared length " << sqrLength;
}

::testing::AssertionResult InDegreeRange(Vec3 angles) {
    for (int i = 0; i < 3; ++i) {
        // Written as a negation so that NaN, for which both comparisons are false, is also
        // reported.
        if (!(angles[i] >= 0 && angles[i] < 360)) {
            return ::testing::AssertionFailure() << ::testing::PrintToString(angles);
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(Quat, DefaultIsIdentity) {
    EXPECT_EQ(Quat{}, Quat::Identity());
    EXPECT_EQ((Quat{} * Vec3{1, 2, 3}), (Vec3{1, 2, 3}));
    // Equality compares components, so the negated identity is unequal although it is the same
    // rotation.
    EXPECT_NE(Quat::Identity(), Negated(Quat::Identity()));
}

TEST(Quat, EulerRotatesAboutZThenXThenY) {
    struct Case {
        Vec3 degrees, v, expected;
    };
    // In {90, 90, 0}, the pitch takes forward to down, and the yaw about the vertical leaves it
    // there. With the yaw first, forward would go to right, which the pitch about that axis could
    // not move.
    const Case cases[] = {
        {{0, 90, 0}, Vec3::Forward(), Vec3::Right()},
        {{90, 0, 0}, Vec3::Forward(), Vec3::Down()},
        {{0, 0, 90}, Vec3::Right(), Vec3::Up()},
        {{-90, 0, 0}, Vec3::Forward(), Vec3::Up()},
        // Each of these lands elsewhere under any other order.
        {{90, 90, 0}, Vec3::Forward(), Vec3::Down()},
        {{0, 90, 90}, Vec3::Right(), Vec3::Up()},
        {{90, 0, 90}, Vec3::Right(), Vec3::Forward()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quat::Euler(c.degrees) * c.v, c.expected))
            << ::testing::PrintToString(c.degrees);
    }
    // The rightmost factor acts first, so this reads as Z by 60, then X by 30, then Y by 45.
    const Quat composed = Quat::AngleAxis(45, Vec3::Up()) * Quat::AngleAxis(30, Vec3::Right()) *
                          Quat::AngleAxis(60, Vec3::Forward());
    EXPECT_TRUE(SameRotation(Quat::Euler(30, 45, 60), composed));
    EXPECT_EQ(Quat::Euler({30, 45, 60}), Quat::Euler(30, 45, 60));
}

TEST(Quat, EulerAnglesReturnsCanonicalAnglesUnchanged) {
    // Each pitch lies within 90 degrees of level, either below 90 or above 270. Beyond that, the
    // same rotation has another set of angles, and the input could not be expected back.
    const Vec3 cases[] = {{10, 20, 30},  {45, 135, 270}, {80, 300, 10},  {280, 90, 180},
                          {300, 359, 1}, {89, 45, 30},   {271, 200, 300}};
    for (const Vec3& degrees : cases) {
        // The tolerance is loose because pitch is recovered less precisely near 90 and 270, as in
        // the cases with 89 and 271.
        EXPECT_TRUE(Near(Quat::Euler(degrees).EulerAngles(), degrees, 2e-3f));
    }
}

TEST(Quat, EulerAnglesRoundTripsAnyRotation) {
    // These angles need not come back as given: (120, 30, 40) is the same rotation as (60, 210,
    // 220). Only the rotation rebuilt from them has to match.
    const Quat cases[] = {
        Quat::Euler(120, 30, 40),
        Quat::Euler(-30, -60, -90),
        Quat::Euler(400, 725, -1),
        Quat::Euler(89.9f, 30, 45),
        Quat::Euler(270.1f, 10, 20),
        Quat::AngleAxis(37, {1, 2, 3}),
        Quat::LookRotation({-2, 5, 1}),
        // Just below zero, where wrapping can round up to 360.
        Quat::Euler(-1e-6f, -1e-6f, -1e-6f),
        // Straight up or down, where yaw and roll share an axis.
        Quat::Euler(90, 0, 0),
        Quat::Euler(90, 30, 45),
        Quat::Euler(270, 10, 20),
        Quat::Euler(-90, 200, 80),
        Quat::LookRotation(Vec3::Down(), Vec3::Left()),
    };
    for (const Quat& q : cases) {
        const Vec3 angles = q.EulerAngles();
        EXPECT_TRUE(InDegreeRange(angles));
        EXPECT_TRUE(SameRotation(Quat::Euler(angles), q, 1e-4f))
            << ::testing::PrintToString(angles);
    }
    // At the poles, yaw and roll can be traded for each other, so pitch alone has a definite
    // value. An input of -90 is reported as 270.
    EXPECT_NEAR(Quat::Euler(90, 30, 45).EulerAngles().x, 90, 1e-3f);
    EXPECT_NEAR(Quat::Euler(-90, 30, 45).EulerAngles().x, 270, 1e-3f);
    EXPECT_EQ(Quat::Identity().EulerAngles(), Vec3::Zero());
}

TEST(Quat, ProductAppliesRightOperandFirst) {
    const Quat yawRight = Quat::Euler(0, 90, 0);
    const Quat pitchDown = Quat::Euler(90, 0, 0);
    // Here the pitch acts first and sends forward to down, which the yaw leaves alone. Swapped,
    // the yaw sends forward to right, the axis of the pitch, so it stays there.
    EXPECT_TRUE(Near((yawRight * pitchDown) * Vec3::Forward(), Vec3::Down()));
    EXPECT_TRUE(Near((pitchDown * yawRight) * Vec3::Forward(), Vec3::Right()));

    const Quat a = Quat::AngleAxis(33, {1, -2, 0.5f});
    const Quat b = Quat::Euler(10, -70, 25);
    const Vec3 v{0.3f, -4, 2};
    // Rotating by the product must equal rotating in two steps. Oblique axes are used so that
    // errors hidden by right angles show up.
    EXPECT_TRUE(Near((a * b) * v, a * (b * v), 1e-4f));
}

TEST(Quat, AngleAxisTurnsRightHandedAboutANormalisedAxis) {
    EXPECT_TRUE(Near(Quat::AngleAxis(90, Vec3::Up()) * Vec3::Forward(), Vec3::Right()));
    EXPECT_TRUE(Near(Quat::AngleAxis(-90, Vec3::Up()) * Vec3::Forward(), Vec3::Left()));
    // An axis of length 5 must give the same turn as a unit axis, or the result would not be a
    // unit quaternion.
    EXPECT_TRUE(SameRotation(Quat::AngleAxis(90, {0, 5, 0}), Quat::AngleAxis(90, Vec3::Up())));
    // A third of a turn about the diagonal passes each axis on to the next: X to Y, Y to Z and Z
    // to X.
    EXPECT_TRUE(Near(Quat::AngleAxis(120, {1, 1, 1}) * Vec3::Right(), Vec3::Up()));
    // A zero axis has no direction to turn about, so the angle is ignored.
    EXPECT_EQ(Quat::AngleAxis(45, Vec3::Zero()), Quat::Identity());
}

TEST(Quat, DirectionMembersFollowTheRotation) {
    const Quat q = Quat::Euler(0, 90, 0);
    EXPECT_TRUE(Near(q.Forward(), Vec3::Right()));
    EXPECT_TRUE(Near(q.Right(), Vec3::Back()));
    EXPECT_TRUE(Near(q.Up(), Vec3::Up()));
}

TEST(Quat, InverseUndoesTheRotation) {
    const Quat q = Quat::Euler(25, -140, 70);
    const Vec3 v{1, 2, 3};
    // Uses a turn about all three axes, where inverting the Euler angles one by one would not undo
    // it.
    EXPECT_TRUE(Near(Quat::Inverse(q) * (q * v), v, 1e-5f));
    EXPECT_TRUE(SameRotation(q * Quat::Inverse(q), Quat::Identity()));
}

TEST(Quat, NormalizedAndDotUseAllFourComponents) {
    // Both inputs have length 2, so the divisions are exact in floating point and plain equality
    // works. Leaving out w would give the first a length of zero.
    EXPECT_EQ((Quat{0, 0, 0, 2}.Normalized()), Quat::Identity());
    EXPECT_EQ((Quat{1, 1, 1, 1}.Normalized()), (Quat{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(Quat::Dot({1, 2, 3, 4}, {5, 6, 7, 8}), 70);
}

TEST(Quat, LookRotationFacesForwardAndKeepsUpUp) {
    const Vec3 directions[] = {Vec3::Forward(), Vec3::Back(), Vec3::Right(), Vec3::Left(),
                               {1, 1, 1},       {0, -1, 1},   {3, 0, -4},    {-2, 5, 1}};
    for (const Vec3& direction : directions) {
        const Quat q = Quat::LookRotation(direction);
        EXPECT_TRUE(IsUnit(q));
        EXPECT_TRUE(Near(q.Forward(), direction.Normalized()));
        // No roll: right stays level and up keeps pointing skywards.
        EXPECT_NEAR(q.Right().y, 0, 1e-5f);
        EXPECT_GT(q.Up().y, 0);
    }
    // Facing back is a half turn about the vertical, so right ends up at left. A mirrored frame
    // would leave it where it was.
    EXPECT_TRUE(Near(Quat::LookRotation(Vec3::Back()).Right(), Vec3::Left()));
}

TEST(Quat, LookRotationAlongUpStillFacesForward) {
    // With forward parallel to up, their cross product vanishes and gives no right direction, so
    // another has to be chosen. Both the up and the down case need this, whatever the vector's
    // length.
    const Vec3 directions[] = {Vec3::Up(), {0, -3, 0}};
    for (const Vec3& direction : directions) {
        const Quat q = Quat::LookRotation(direction);
        EXPECT_TRUE(IsUnit(q));
        EXPECT_TRUE(Near(q.Forward(), direction.Normalized()));
        // Pitched straight up or down, without turning.
        EXPECT_TRUE(Near(q.Right(), Vec3::Right()));
    }
    // The given up is exactly opposite to forward, so the same problem arises away from the
    // vertical.
    const Quat backwards = Quat::LookRotation(Vec3::Back(), Vec3::Forward());
    EXPECT_TRUE(IsUnit(backwards));
    EXPECT_TRUE(Near(backwards.Forward(), Vec3::Back()));
}

TEST(Quat, LookRotationHonoursTheGivenUp) {
    const Quat sideways = Quat::LookRotation(Vec3::Forward(), Vec3::Right());
    EXPECT_TRUE(Near(sideways.Forward(), Vec3::Forward()));
    EXPECT_TRUE(Near(sideways.Up(), Vec3::Right()));

    // An up that leans along forward is straightened to the nearest perpendicular.
    const Quat leaning = Quat::LookRotation(Vec3::Right(), {1, 1, 1});
    // Removing the part of {1, 1, 1} along right leaves {0, 1, 1}, which is then normalised.
    // Forward wins over up when the two are not perpendicular.
    EXPECT_TRUE(Near(leaning.Up(), Vec3{0, 1, 1}.Normalized()));

    // No direction to face means no rotation.
    EXPECT_EQ(Quat::LookRotation(Vec3::Zero()), Quat::Identity());
}

TEST(Quat, FromToRotationTurnsOneDirectionOntoAnother) {
    struct Case {
        Vec3 from, to;
    };
    // For opposite directions the cross product is zero and any perpendicular axis will do. The
    // last pair is nearly opposite, where the cross product is tiny but still fixes the axis.
    // Lengths differ in some pairs because only direction may matter.
    const Case cases[] = {
        {Vec3::Forward(), Vec3::Right()}, {{2, 0, 0}, {0, 0, 3}},        {{1, 2, 3}, {1, 2, 3}},
        {Vec3::Up(), Vec3::Down()},       {Vec3::Right(), Vec3::Left()}, {{1, 1, 0}, {-1, -1, 0}},
        {{0, 0, 1}, {1e-4f, 0, -1}},
    };
    for (const Case& c : cases) {
        const Quat q = Quat::FromToRotation(c.from, c.to);
        EXPECT_TRUE(IsUnit(q));
        EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized(), 1e-4f));
        // The turn is the smallest one that does it.
        EXPECT_NEAR(Quat::Angle(Quat::Identity(), q), Vec3::Angle(c.from, c.to), 1e-2f);
    }
    EXPECT_EQ(Quat::FromToRotation(Vec3::Zero(), Vec3::Up()), Quat::Identity());
}

TEST(Quat, AngleMeasuresTheShorterTurn) {
    struct Case {
        Quat a, b;
        float degrees;
    };
    const Quat q = Quat::Euler(20, 40, 60);
    // A turn of 270 degrees is 90 the other way, and negating a quaternion changes nothing. The
    // 0.01 degree case rules out a plain arccosine of a float dot product: the cosine of half that
    // angle rounds to 1, which would give 0.
    const Case cases[] = {
        {Quat::Identity(), Quat::Euler(0, 90, 0), 90},
        {Quat::Identity(), Quat::AngleAxis(180, Vec3::Right()), 180},
        {Quat::Identity(), Quat::AngleAxis(270, Vec3::Up()), 90},
        {Quat::Euler(0, 30, 0), Quat::Euler(0, 100, 0), 70},
        {q, Negated(q), 0},
        {q, q * Quat::AngleAxis(0.01f, {1, 2, 3}), 0.01f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Quat::Angle(c.a, c.b), c.degrees, 1e-3f);
    }
}

TEST(Quat, LerpTakesTheShorterPathAndNormalises) {
    const Quat from = Quat::Identity();
    const Quat to = Quat::AngleAxis(90, Vec3::Up());

    // Negating the target makes the dot product negative. A blend that ignored this would go the
    // long way round instead of passing through 45 degrees.
    const Quat half = Quat::Lerp(from, Negated(to), 0.5f);
    EXPECT_TRUE(IsUnit(half));
    EXPECT_TRUE(SameRotation(half, Quat::AngleAxis(45, Vec3::Up())));
    EXPECT_TRUE(SameRotation(Quat::Lerp(from, Quat::AngleAxis(270, Vec3::Up()), 0.5f),
                             Quat::AngleAxis(-45, Vec3::Up())));

    // Values outside 0 to 1 are clamped to the nearer end.
    EXPECT_TRUE(SameRotation(Quat::Lerp(from, to, -1), from));
    EXPECT_TRUE(SameRotation(Quat::Lerp(from, to, 2), to));
    const Quat beyond = Quat::LerpUnclamped(from, to, 2);
    EXPECT_TRUE(IsUnit(beyond));
    // A normalised blend of components turns about 147 degrees here and not 180, so only passing
    // the target is required.
    EXPECT_GT(Quat::Angle(from, beyond), 90);
}

TEST(Quat, SlerpTurnsAtConstantRateOnTheShorterPath) {
    const Quat from = Quat::Identity();
    const Quat to = Quat::AngleAxis(120, Vec3::Up());
    // A quarter of 120 is 30 degrees. A normalised linear blend would give about 27.8, so this
    // tells the two apart.
    EXPECT_TRUE(SameRotation(Quat::Slerp(from, to, 0.25f), Quat::AngleAxis(30, Vec3::Up())));
    EXPECT_TRUE(
        SameRotation(Quat::Slerp(from, Negated(to), 0.5f), Quat::AngleAxis(60, Vec3::Up())));
    // 270 degrees is reached by turning back 90, and half of that is -45.
    EXPECT_TRUE(SameRotation(Quat::Slerp(from, Quat::AngleAxis(270, Vec3::Up()), 0.5f),
                             Quat::AngleAxis(-45, Vec3::Up())));
    EXPECT_TRUE(SameRotation(Quat::Slerp(from, to, 3), to));
    EXPECT_TRUE(SameRotation(Quat::Slerp(from, to, -1), from));
}

TEST(Quat, RotateTowardsStopsAtTheTarget) {
    const Quat from = Quat::Identity();
    const Quat to = Quat::AngleAxis(90, Vec3::Up());
    EXPECT_TRUE(SameRotation(Quat::RotateTowards(from, to, 30), Quat::AngleAxis(30, Vec3::Up())));
    // A step larger than the 90 degrees left returns the target itself, hence exact equality.
    EXPECT_EQ(Quat::RotateTowards(from, to, 120), to);
    // With no angle left, the fraction step over angle would divide by zero.
    EXPECT_EQ(Quat::RotateTowards(to, to, 5), to);
}

}  // namespace
}  // namespace Platform
