/*
 * Checks the functions that pick or reorder a vector's components, and the unit direction between
 * two points, including points that coincide.
 */
#include "framework/units/Vector3Extension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace UnitsTests {
namespace {

using Platform::Vec2;
using Platform::Vec3;
using VORKEngine::Extensions::Vector3Extension;

TEST(Vector3ExtensionTest, ReordersComponents) {
    // Three different values make each ordering distinct: ZXY must give (3, 1, 2).
    constexpr Vec3 v{1.0F, 2.0F, 3.0F};
    struct Case2 {
        std::string name;
        Vec2 result;
        Vec2 expected;
    };
    const std::vector<Case2> twos = {
        {"XY", Vector3Extension::XY(v), {1, 2}}, {"XZ", Vector3Extension::XZ(v), {1, 3}},
        {"YZ", Vector3Extension::YZ(v), {2, 3}}, {"YX", Vector3Extension::YX(v), {2, 1}},
        {"ZX", Vector3Extension::ZX(v), {3, 1}}, {"ZY", Vector3Extension::ZY(v), {3, 2}},
    };
    for (const Case2& c : twos) {
        EXPECT_EQ(c.result, c.expected) << c.name;
    }
    struct Case3 {
        std::string name;
        Vec3 result;
        Vec3 expected;
    };
    const std::vector<Case3> threes = {
        {"XYZ", Vector3Extension::XYZ(v), {1, 2, 3}}, {"XZY", Vector3Extension::XZY(v), {1, 3, 2}},
        {"YXZ", Vector3Extension::YXZ(v), {2, 1, 3}}, {"YZX", Vector3Extension::YZX(v), {2, 3, 1}},
        {"ZXY", Vector3Extension::ZXY(v), {3, 1, 2}}, {"ZYX", Vector3Extension::ZYX(v), {3, 2, 1}},
    };
    for (const Case3& c : threes) {
        EXPECT_EQ(c.result, c.expected) << c.name;
    }
}

TEST(Vector3ExtensionTest, DirectionIsTheUnitVectorTowardsTheFinish) {
    struct Case {
        Vec3 start;
        Vec3 finish;
        Vec3 expected;
    };
    const float diagonal = 1.0F / std::sqrt(2.0F);
    // In the first case the difference is (0, 0, 10), and dividing by its length of 10 gives (0,
    // 0, 1). In the second it is (-3, 3, 0) with length 3 * sqrt(2), so each non-zero component
    // becomes 1 / sqrt(2) in size and keeps its sign.
    const std::vector<Case> cases = {
        {{1, 2, 3}, {1, 2, 13}, {0, 0, 1}},
        {{0, 0, 0}, {-3, 3, 0}, {-diagonal, diagonal, 0}},
        // Coinciding points have no direction.
        {{4, 5, 6}, {4, 5, 6}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vec3 d = Vector3Extension::Direction(c.start, c.finish);
        // Normalizing rounds, hence the tolerance. A NaN from dividing by a zero length would fail
        // these checks too, as NaN is never near a number.
        EXPECT_NEAR(d.x, c.expected.x, 1e-6F);
        EXPECT_NEAR(d.y, c.expected.y, 1e-6F);
        EXPECT_NEAR(d.z, c.expected.z, 1e-6F);
    }
}

}  // namespace
}  // namespace UnitsTests
