/*
 * Gives the maths tests tolerant comparisons and readable failure output. The comparisons return
 * an AssertionResult, so a failed EXPECT_TRUE shows both values, formatted by the printers here.
 */
#pragma once

#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/math/Quat.h"
#include "platform/math/Rgba.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace Platform {

// The printers must live in the namespace of the types they print, because GoogleTest finds them
// by argument-dependent lookup.
inline void PrintTo(Vec2 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(Vec3 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Quat q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(Rgba c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// The tolerance applies to each component and not to the distance, so vectors may be up to about
// 1.7 times as far apart. A NaN component fails, since comparisons with NaN are false.
inline ::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    if (std::abs(actual.x - expected.x) <= tolerance &&
        std::abs(actual.y - expected.y) <= tolerance &&
        std::abs(actual.z - expected.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(actual) << " is not within " << tolerance << " of "
           << ::testing::PrintToString(expected);
}

// q and -q are the same rotation, so either sign matches.
inline ::testing::AssertionResult SameRotation(Quat actual, Quat expected,
                                               float tolerance = 1e-5f) {
    // One sign has to fit all four components. Comparing absolute values instead would accept
    // different rotations, such as turns of 30 and -30 degrees about the same axis.
    const auto within = [&](float sign) {
        return std::abs(actual.x - sign * expected.x) <= tolerance &&
               std::abs(actual.y - sign * expected.y) <= tolerance &&
               std::abs(actual.z - sign * expected.z) <= tolerance &&
               std::abs(actual.w - sign * expected.w) <= tolerance;
    };
    if (within(1) || within(-1)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(actual) << " is not the rotation "
           << ::testing::PrintToString(expected);
}

}  // namespace Platform
