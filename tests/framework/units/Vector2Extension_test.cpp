/*
 * Checks that each Vector2Extension function picks the components its name spells out, with a
 * lowercase o standing for a zero.
 */
#include "framework/units/Vector2Extension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UnitsTests {
namespace {

using Platform::Vec2;
using Platform::Vec3;
using VORKEngine::Extensions::Vector2Extension;

TEST(Vector2ExtensionTest, ReordersAndPadsComponents) {
    // The two components differ from each other and from zero, so a swapped, repeated or padded
    // component can't pass for another. For example, YoX must give (2, 0, 1).
    constexpr Vec2 v{1.0F, 2.0F};
    struct Case2 {
        std::string name;
        Vec2 result;
        Vec2 expected;
    };
    const std::vector<Case2> twos = {
        {"XX", Vector2Extension::XX(v), {1, 1}},
        {"YY", Vector2Extension::YY(v), {2, 2}},
        {"XY", Vector2Extension::XY(v), {1, 2}},
        {"YX", Vector2Extension::YX(v), {2, 1}},
    };
    for (const Case2& c : twos) {
        // Exact comparison is enough, since the values are only moved; the name tells which row
        // failed.
        EXPECT_EQ(c.result, c.expected) << c.name;
    }
    struct Case3 {
        std::string name;
        Vec3 result;
        Vec3 expected;
    };
    const std::vector<Case3> threes = {
        {"XYo", Vector2Extension::XYo(v), {1, 2, 0}}, {"XoY", Vector2Extension::XoY(v), {1, 0, 2}},
        {"oXY", Vector2Extension::oXY(v), {0, 1, 2}}, {"YXo", Vector2Extension::YXo(v), {2, 1, 0}},
        {"YoX", Vector2Extension::YoX(v), {2, 0, 1}}, {"oYX", Vector2Extension::oYX(v), {0, 2, 1}},
    };
    for (const Case3& c : threes) {
        EXPECT_EQ(c.result, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace UnitsTests
