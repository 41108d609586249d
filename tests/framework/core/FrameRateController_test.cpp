/*
 * Checks that the controller hands its rate to the static target rate of Time with the first
 * frame, not when it is added, and that destroying it gives the rate back. The first test relies
 * on that static rate being at the platform default when it begins.
 */
#include "framework/core/FrameRateController.h"

#include <gtest/gtest.h>

#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "tests/support/World.h"

using Platform::Time;
using VORKEngine::FrameRateController;

namespace {

class FrameRateControllerTest : public Tests::WorldTest {};

TEST_F(FrameRateControllerTest, AppliesItsRateAtStartAndRestoresTheDefaultWhenDestroyed) {
    auto& controller = Platform::SceneObject::Create("Rate").AddComponent<FrameRateController>();
    // Set before the first frame, so the start applies 30 instead of the default 60.
    controller.frameRate = 30;
    EXPECT_EQ(Time::TargetFrameRate(), Time::kPlatformDefaultFrameRate);
    Frame();
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    // Once started, the setter takes effect at once, without another frame.
    controller.SetFrameRate(45);
    EXPECT_EQ(Time::TargetFrameRate(), 45);
    EXPECT_EQ(controller.frameRate, 45);
    Platform::Destroy(controller);
    EXPECT_EQ(Time::TargetFrameRate(), -1);
}

TEST_F(FrameRateControllerTest, DefaultsToSixty) {
    Platform::SceneObject::Create("Rate").AddComponent<FrameRateController>();
    Frame();
    EXPECT_EQ(Time::TargetFrameRate(), 60);
}

}  // namespace
