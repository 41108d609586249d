/*
 * Checks colour arithmetic, which treats alpha like the other channels and does not clamp results.
 * The values are exact in binary, so plain equality is enough, and Near.h is needed only for its
 * printers.
 */
#include "platform/math/Rgba.h"

#include <gtest/gtest.h>

#include "tests/platform/math/Near.h"

namespace Platform {
namespace {

TEST(Rgba, DefaultsToOpaqueBlackAndClearIsTransparent) {
    EXPECT_EQ(Rgba{}, Rgba::Black());
    EXPECT_EQ(Rgba::Clear(), (Rgba{0, 0, 0, 0}));
    EXPECT_NE(Rgba::Clear(), Rgba::Black());
    // Both alphas are 1 and add up to 2.
    EXPECT_EQ(Rgba::Red() + Rgba::Green(), (Rgba{1, 1, 0, 2}));
}

TEST(Rgba, OperatesPerChannel) {
    const Rgba tint{0.5f, 1, 0.25f, 1};
    const Rgba c{0.75f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(c * tint, (Rgba{0.375f, 0.5f, 0.125f, 0.5f}));
    EXPECT_EQ(c - tint, (Rgba{0.25f, -0.5f, 0.25f, -0.5f}));
    EXPECT_EQ(2 * c, (Rgba{1.5f, 1, 1, 1}));
    EXPECT_EQ(c * 2, 2 * c);
}

TEST(Rgba, LerpClampsT) {
    const Rgba from = Rgba::Black();
    const Rgba to{1, 0.5f, 0, 0};
    // Alpha is blended too, from 1 to 0, giving 0.5 halfway.
    EXPECT_EQ(Rgba::Lerp(from, to, 0.5f), (Rgba{0.5f, 0.25f, 0, 0.5f}));
    EXPECT_EQ(Rgba::Lerp(from, to, -1), from);
    EXPECT_EQ(Rgba::Lerp(from, to, 2), to);
}

}  // namespace
}  // namespace Platform
