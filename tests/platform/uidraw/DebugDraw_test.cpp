/*
 * Checks the debug-draw queue: items come back in the order they were queued, and are gone once
 * the next frame starts or the run is reset. The tests fill the queue through Text and Rect and
 * read it with Count and At.
 */
#include "platform/uidraw/DebugDraw.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/RunState.h"
#include "tests/support/World.h"

namespace {

using Platform::DebugDraw;

class DebugDrawTest : public Tests::WorldTest {};

TEST_F(DebugDrawTest, KeepsTheFrameItemsInOrderUntilTheNextFrame) {
    Frame();
    std::string fps = "fps: 59.94";
    DebugDraw::Text({10, 940}, fps, Platform::Rgba::Yellow(), 20);
    // The caller's text may change at once; the queue keeps its own copy.
    fps = "changed";
    DebugDraw::Rect({5, 6, 70, 80}, Platform::Rgba::Red(), 2);
    DebugDraw::Text({10, 900}, "second");

    ASSERT_EQ(DebugDraw::Count(), 3U);
    const DebugDraw::Item first = DebugDraw::At(0);
    EXPECT_EQ(first.kind, DebugDraw::Kind::Text);
    EXPECT_EQ(first.text, "fps: 59.94");
    // A text has a position but no area, so only x and y of its rectangle are checked.
    EXPECT_EQ(first.rect.x, 10);
    EXPECT_EQ(first.rect.y, 940);
    EXPECT_EQ(first.size, 20);
    EXPECT_EQ(first.colour, Platform::Rgba::Yellow());
    const DebugDraw::Item rect = DebugDraw::At(1);
    EXPECT_EQ(rect.kind, DebugDraw::Kind::Rect);
    EXPECT_EQ(rect.rect, (Platform::Rect{5, 6, 70, 80}));
    EXPECT_EQ(rect.size, 2);
    EXPECT_EQ(DebugDraw::At(2).text, "second");
    EXPECT_EQ(DebugDraw::At(2).size, DebugDraw::kDefaultTextSize);

    Frame();
    EXPECT_EQ(DebugDraw::Count(), 0U);
    DebugDraw::Text({0, 0}, "next");
    ASSERT_EQ(DebugDraw::Count(), 1U);
    EXPECT_EQ(DebugDraw::At(0).text, "next");
}

TEST_F(DebugDrawTest, ASecondRunAtTheSameFrameNumberSeesNoneOfTheFirstRunsItems) {
    Frames(3);
    DebugDraw::Text({0, 0}, "first run");
    // After the reset, three frames lead to the same frame number the text was queued under. A
    // queue that compared numbers alone would still show it.
    Platform::RunState::Reset();
    Frames(3);
    EXPECT_EQ(DebugDraw::Count(), 0U);
}

}  // namespace
