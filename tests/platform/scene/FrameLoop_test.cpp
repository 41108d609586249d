/*
 * Checks how a frame's length turns into physics steps, which delta time a component reads in each
 * phase, and when registered hooks run. The parameterized suite passes RunFrame a chosen length
 * and compares the step count after every frame. The other tests let small components and hooks
 * note what they see while a frame runs, then assert once it has returned. Time settings are
 * static state, so a test sets them before the first frame they should affect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/FrameLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "tests/support/World.h"

using Platform::FrameLoop;
using Platform::Time;

namespace {

struct StepCase {
    const char* name;
    float frameStep;
    float timeScale;
    // Its size also decides how many frames the case runs. Unused time carries over: 0.15625 s is
    // 2.5 fixed steps, so the counts alternate between 2 and 3.
    std::vector<int> stepsPerFrame;
};

class PhysicsSteps : public Tests::WorldTest, public ::testing::WithParamInterface<StepCase> {};

// Fixed step 0.0625 s (exact in binary) so the expected counts are exact.
TEST_P(PhysicsSteps, FollowScaledTime) {
    const StepCase& c = GetParam();
    Time::FixedDeltaTime(0.0625F);
    Time::TimeScale(c.timeScale);
    std::vector<int> steps;
    for (size_t i = 0; i < c.stepsPerFrame.size(); ++i) {
        FrameLoop::RunFrame(c.frameStep);
        steps.push_back(FrameLoop::PhysicsStepsLastFrame());
    }
    EXPECT_EQ(steps, c.stepsPerFrame);
}

// In the capped case three frames of 1/3 s add up to 1 s, which is 16 steps of 0.0625 s: 5 with a
// third of a step left, 5 with two thirds left, then 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsSteps,
    ::testing::Values(StepCase{"EqualSteps", 0.0625F, 1.0F, {1, 1, 1}},
                      StepCase{"HalfSteps", 0.03125F, 1.0F, {0, 1, 0, 1}},
                      StepCase{"LongFrame", 0.15625F, 1.0F, {2, 3, 2, 3}},
                      StepCase{"DoubleSpeed", 0.0625F, 2.0F, {2, 2}},
                      StepCase{"HalfSpeed", 0.0625F, 0.5F, {0, 1, 0, 1}},
                      StepCase{"Paused", 0.0625F, 0.0F, {0, 0}},
                      // A frame longer than the cap counts as the cap (1/3 s): 5 steps, rest kept.
                      StepCase{"SlowFrameIsCapped", 2.0F, 1.0F, {5, 5, 6}}),
    [](const auto& info) { return info.param.name; });

// Reads the step during fixed updates and updates.
class StepReader : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(StepReader, ::Platform::SceneComponent)
    std::vector<float> fixed;
    std::vector<float> frame;

protected:
    void FixedUpdate() override { fixed.push_back(Time::DeltaTime()); }
    void Update() override { frame.push_back(Time::DeltaTime()); }
};

void StepReader::Describe(Platform::TypeBuilder<StepReader>& t) {
    t.Name("Tests.StepReader");
}

class FrameLoopTest : public Tests::WorldTest {};

TEST_F(FrameLoopTest, DuringAPhysicsStepTheStepIsTheFixedStep) {
    auto& reader = Platform::SceneObject::Create("R").AddComponent<StepReader>();
    Time::TimeScale(2.0F);
    Frames(3);
    // Without this guard the loop below would pass on an empty list.
    ASSERT_FALSE(reader.fixed.empty());
    for (float step : reader.fixed) {
        EXPECT_EQ(step, Time::FixedDeltaTime());
    }
    // The time scale of 2 doubles a 1/60 s frame for updates but leaves the fixed step alone.
    for (float step : reader.frame) {
        EXPECT_FLOAT_EQ(step, 2.0F / 60.0F);
    }
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0F / 60.0F);
}

class CountingHook : public Platform::FrameHook {
public:
    int runs = 0;
    void Run(float) override { ++runs; }
};

TEST_F(FrameLoopTest, HooksRunAtTheirPoints) {
    CountingHook physics;
    CountingHook render;
    FrameLoop::AddHook(Platform::FrameHookPoint::PhysicsStep, physics);
    FrameLoop::AddHook(Platform::FrameHookPoint::Render, render);
    Time::FixedDeltaTime(0.0625F);
    // 0.125 s holds two steps of 0.0625 s, so the physics hook runs twice and the render hook
    // once.
    FrameLoop::RunFrame(0.125F);
    EXPECT_EQ(physics.runs, 2);
    EXPECT_EQ(render.runs, 1);
    FrameLoop::RemoveHook(Platform::FrameHookPoint::Render, render);
    FrameLoop::RunFrame(0.125F);
    EXPECT_EQ(render.runs, 1);
}

class InFrameHook : public Platform::FrameHook {
public:
    bool seenInFrame = false;
    // The answer has to be stored here, because InFrame is false again by the time the test can
    // assert.
    void Run(float) override { seenInFrame = Time::InFrame(); }
};

// Input comes in between frames; this is how it can tell.
TEST_F(FrameLoopTest, AFrameRunsOnlyInsideRunFrame) {
    InFrameHook hook;
    FrameLoop::AddHook(Platform::FrameHookPoint::Render, hook);
    EXPECT_FALSE(Time::InFrame());
    Frame();
    EXPECT_TRUE(hook.seenInFrame);
    EXPECT_FALSE(Time::InFrame());
}

}  // namespace
