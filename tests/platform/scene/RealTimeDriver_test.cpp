#include "platform/scene/RealTimeDriver.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/scene/Time.h"
#include "tests/support/World.h"

namespace {

using Platform::Time;

using RealTimeDriverTest = Tests::WorldTest;

// However long the wall clock took, the frames are those of a headless run at that step.
TEST_F(RealTimeDriverTest, AFixedStepMakesEveryFrameExactlyThatStep) {
    Platform::RealTimeDriver driver(1.0F / 60.0F);
    for (int i = 0; i < 3; ++i) {
        driver.Tick();
        EXPECT_EQ(Time::UnscaledDeltaTime(), 1.0F / 60.0F);
    }
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_EQ(Time::NowPrecise(), 3.0 * static_cast<double>(1.0F / 60.0F));
}

// Back to back, second-long steps come one straight after another: a program's run does not
// sit out the clock (paced, these three would take three seconds).
TEST_F(RealTimeDriverTest, BackToBackFramesDoNotWaitForTheWallClock) {
    Platform::RealTimeDriver driver(1.0F, Platform::RealTimeDriver::Pacing::BackToBack);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) {
        driver.Tick();
        EXPECT_EQ(Time::UnscaledDeltaTime(), 1.0F);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(Time::FrameCount(), 3);
}

}  // namespace
