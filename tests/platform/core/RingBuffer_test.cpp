/*
 * Exercises a growable ring buffer through its queue operations, iterators, erase and resize. Most
 * checks start from a buffer whose contents run past the end of the storage, where index
 * arithmetic is easiest to get wrong, and compare its items in order with a plain vector.
 */
#include "platform/core/RingBuffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Platform {
namespace {

std::vector<int> Items(const RingBuffer<int>& ring) {
    return {ring.begin(), ring.end()};
}

// Seven items whose storage has wrapped round: taking from the front moved the start.
RingBuffer<int> Wrapped() {
    // Pushing 0 to 5 and taking five leaves only 5. Adding 6 to 11 then gives 5 to 11, and the
    // late items reuse the slots freed at the front.
    RingBuffer<int> ring;
    for (int i = 0; i < 6; ++i) {
        ring.push_back(i);
    }
    for (int i = 0; i < 5; ++i) {
        ring.pop_front();
    }
    for (int i = 6; i < 12; ++i) {
        ring.push_back(i);
    }
    return ring;
}

TEST(RingBufferTest, TakesFromTheFrontInTheOrderItemsCameThroughWrapAndGrowth) {
    RingBuffer<int> ring = Wrapped();
    EXPECT_EQ(Items(ring), (std::vector<int>{5, 6, 7, 8, 9, 10, 11}));
    // Grows while wrapped.
    ring.push_back(12);
    // Growth must copy the items in queue order and not slot order, or 5 would no longer be at the
    // front.
    ring.push_back(13);
    EXPECT_EQ(ring.size(), 9u);
    EXPECT_EQ(ring.front(), 5);
    EXPECT_EQ(ring[8], 13);
    std::vector<int> taken;
    while (!ring.empty()) {
        taken.push_back(ring.front());
        ring.pop_front();
    }
    EXPECT_EQ(taken, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST(RingBufferTest, ErasingAnywhereKeepsTheOrderOfTheRest) {
    // Front and back halves move different sides.
    for (size_t index = 0; index < 7; ++index) {
        RingBuffer<int> ring = Wrapped();
        std::vector<int> expected = Items(ring);
        auto position = ring.begin();
        for (size_t i = 0; i < index; ++i) {
            ++position;
        }
        // erase returns the position of the item that followed. For index 6, the last, that is
        // end(), which must not be dereferenced, so -1 stands in for it below.
        const auto next = ring.erase(position);
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(index));
        EXPECT_EQ(Items(ring), expected) << index;
        EXPECT_EQ(next == ring.end() ? -1 : *next, index < expected.size() ? expected[index] : -1)
            << index;
        // A push after the erase shows that the end of the ring was left in the right slot.
        ring.push_back(99);
        EXPECT_EQ(ring[ring.size() - 1], 99) << index;
    }
}

TEST(RingBufferTest, ResizesAtTheBackAndClears) {
    RingBuffer<int> ring = Wrapped();
    // Growing from seven to nine adds zeros at the back, and shrinking drops items from the back,
    // so the front stays 5.
    ring.resize(9);
    EXPECT_EQ(Items(ring), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 0, 0}));
    ring.resize(2);
    EXPECT_EQ(Items(ring), (std::vector<int>{5, 6}));
    ring.clear();
    EXPECT_TRUE(ring.empty());
    ring.push_back(1);
    EXPECT_EQ(Items(ring), std::vector<int>{1});
}

}  // namespace
}  // namespace Platform
