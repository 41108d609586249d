/*
 * Checks that the debug-draw tint multiplies into the colour of items queued after it is set, and
 * leaves the items already queued alone.
 */
#include <gtest/gtest.h>

#include "platform/uidraw/DebugDraw.h"
#include "tests/support/World.h"

namespace {

using Platform::DebugDraw;
using Platform::Rgba;

class DebugDrawColourTest : public Tests::WorldTest {
protected:
    // The tint and the queue outlive the platform's reset; each test leaves them as it found
    // them.
    void TearDown() override {
        DebugDraw::Colour(Rgba::White());
        DebugDraw::Clear();
        WorldTest::TearDown();
    }
};

TEST_F(DebugDrawColourTest, TheTintColoursWhatIsQueuedAfterIt) {
    Frame();
    EXPECT_EQ(DebugDraw::Colour(), Rgba::White());
    DebugDraw::Text({0, 0}, "before", Rgba::Yellow());
    DebugDraw::Colour({0.5F, 1, 1, 0.5F});
    EXPECT_EQ(DebugDraw::Colour(), (Rgba{0.5F, 1, 1, 0.5F}));
    DebugDraw::Text({0, 0}, "after", Rgba::Yellow());
    DebugDraw::Rect({0, 0, 1, 1}, Rgba::White());

    ASSERT_EQ(DebugDraw::Count(), 3U);
    EXPECT_EQ(DebugDraw::At(0).colour, Rgba::Yellow());
    // Yellow times the tint, channel by channel: (1, 1, 0, 1) x (0.5, 1, 1, 0.5) = (0.5, 1, 0,
    // 0.5). The white rectangle below simply takes on the tint itself.
    EXPECT_EQ(DebugDraw::At(1).colour, (Rgba{0.5F, 1, 0, 0.5F}));
    EXPECT_EQ(DebugDraw::At(2).colour, (Rgba{0.5F, 1, 1, 0.5F}));
}

}  // namespace
