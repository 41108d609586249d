#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "app/HeadlessRun.h"
#include "app/InputRecordFile.h"
#include "app/WindowRun.h"
#include "platform/render/gl/VirtualDisplay.h"
#include "tests/app/ReplayWorld.h"
#include "tests/support/PointerClick.h"
#include "tests/support/TestDisplay.h"

namespace {

using AppTests::RunEnd;

constexpr int32_t kFrames = 150;

// A person's click at a point of the 540 x 960 window, through the window's own event queue.
struct WindowClick {
    int32_t frame;
    int x;
    int y;
};

// The Strength button fills the lower-left quarter of the window, Speed the lower-right one;
// the upper half is no button at all.
const WindowClick kClicks[] = {
    {30, 135, 720}, {31, 405, 720},  {60, 405, 720},
    {61, 270, 200}, {100, 135, 720}, {140, 405, 720},
};

class WindowReplayTest : public AppTests::ReplayWorld {
protected:
    void SetUp() override {
        ReplayWorld::SetUp();
        Tests::NeedDisplay(display);
    }
    void TearDown() override {
        ReplayWorld::TearDown();
        display.reset();
    }

    std::unique_ptr<Platform::VirtualDisplay> display;
};

// The window plays at the headless step, so what a person did in it is a headless run's input.
TEST_F(WindowReplayTest, AWindowRunRecordedWithThePointerReplaysHeadlessToTheSameEnd) {
    if (IsSkipped()) {
        return;
    }
    App::Options recording = options;
    recording.recordInputFile = recordFile;
    recording.seconds = static_cast<float>(kFrames) / 60.0F;
    recording.secondsGiven = true;
    RunEnd played;
    {
        const std::unique_ptr<App::WindowRun> window = App::WindowRun::Open();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->Start(recording));
        const WindowClick* next = std::begin(kClicks);
        for (int32_t frame = 0;; ++frame) {
            for (; next != std::end(kClicks) && next->frame == frame; ++next) {
                Tests::PushClick(next->x, next->y);
            }
            if (!window->RunFrame()) {
                break;
            }
        }
        window->Finish();
        played = End();
    }
    EXPECT_GT(played.strength, 0);
    EXPECT_GT(played.speed, 0);
    const App::InputRecord record = App::ReadInputRecord(recordFile);
    EXPECT_EQ(record.frames, kFrames);
    EXPECT_GE(record.clicks.size(), 3U);

    App::Options replaying = options;
    replaying.replayFile = recordFile;
    const std::unique_ptr<App::HeadlessRun> replay = App::HeadlessRun::Start(replaying);
    ASSERT_NE(replay, nullptr);
    for (int32_t frame = 0; frame < replay->Frames(); ++frame) {
        replay->RunFrame();
    }
    replay->Finish();
    EXPECT_EQ(End(), played);
}

}  // namespace
