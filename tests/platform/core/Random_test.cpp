/*
 * Pins down the shared random generator: its exact sequence for a seed, and the bounds of its
 * integer and float ranges. The state is static, so tests that depend on particular draws seed it
 * first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/core/Random.h"

using Platform::Random;

namespace {

// The generator is fixed so that runs replay on every build: these are PCG32's published first
// outputs for seed 42 on stream 54.
TEST(Random, SeededSequenceIsFixed) {
    Random::Seed(42);
    std::vector<uint32_t> first;
    for (int i = 0; i < 4; ++i) {
        first.push_back(Random::NextUInt());
    }
    EXPECT_EQ(first, (std::vector<uint32_t>{0xa15c02b7U, 0x7b47f409U, 0xba1d3330U, 0x83d2f293U}));
    // Seeding again must restart the sequence and not carry on from the fifth number.
    Random::Seed(42);
    EXPECT_EQ(Random::NextUInt(), first[0]);
}

TEST(Random, RangesStayInsideTheirBounds) {
    Random::Seed(7);
    bool sawMin = false;
    bool sawMaxMinusOne = false;
    // Only seven integers are possible, so in 20000 draws both ends should turn up. Integer ranges
    // exclude their maximum, while float ranges may reach it.
    for (int i = 0; i < 20000; ++i) {
        const int32_t n = Random::Range(-3, 4);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 4);
        sawMin = sawMin || n == -3;
        sawMaxMinusOne = sawMaxMinusOne || n == 3;
        const float f = Random::Range(-1.5F, 2.5F);
        ASSERT_GE(f, -1.5F);
        ASSERT_LE(f, 2.5F);
        const float v = Random::Value();
        ASSERT_GE(v, 0.0F);
        ASSERT_LE(v, 1.0F);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMaxMinusOne);
}

TEST(Random, EmptyRangesGiveTheirMinimum) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Reversed bounds count as empty too, so the first argument comes back even though it is the
    // larger.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(2.0F, 2.0F), 2.0F);
    EXPECT_EQ(Random::Range(2.0F, -1.0F), 2.0F);
}

TEST(Random, FullIntegerSpanWorks) {
    Random::Seed(1);
    for (int i = 0; i < 100; ++i) {
        // The span is 4294967295, which does not fit in int32_t, so the width has to be computed
        // unsigned or wider.
        const int32_t n = Random::Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(n, INT32_MAX);
    }
}

}  // namespace
