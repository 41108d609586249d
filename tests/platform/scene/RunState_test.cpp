/*
 * Checks that RunState::Reset ends one run of the program completely enough for another to start
 * in the same process. A part is a single object per type, made when first asked for and kept
 * until the reset. Reset takes down the scenes first, then drops the parts from newest to oldest.
 * The tests see that order through a trace written by component hooks and part destructors, and
 * then compare time, scenes, routines, hooks and random numbers with their starting values.
 */
#include "platform/scene/RunState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "tests/support/World.h"

using Platform::RunState;
using Platform::SceneObject;
using Platform::Time;

namespace {

// At namespace scope because the destructors of the parts write to it and have no way to be handed
// a test's own list.
std::vector<std::string> trace;

struct Counter {
    int value = 0;
};

struct OlderPart {
    ~OlderPart() { trace.emplace_back("older part dropped"); }
};

struct NewerPart {
    ~NewerPart() { trace.emplace_back("newer part dropped"); }
};

struct Latecomer {
    ~Latecomer() { trace.emplace_back("latecomer dropped"); }
};

// Asks for a part nobody made yet while it is being dropped.
struct Asker {
    // Creates a new part in the middle of a reset. Reset has to drop that one too, or it would
    // leak into the next run.
    ~Asker() { RunState::Part<Latecomer>(); }
};

// Notes its OnDisable and OnDestroy, and whether the newer part was still there to be seen.
class Leaver : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Leaver, ::Platform::SceneComponent)

protected:
    void OnDisable() override { trace.emplace_back("OnDisable"); }
    void OnDestroy() override { trace.emplace_back("OnDestroy"); }
};

void Leaver::Describe(Platform::TypeBuilder<Leaver>& t) {
    t.Name("Tests.RunStateLeaver");
}

class CountingHook final : public Platform::FrameHook {
public:
    void Run(float /*deltaTime*/) override { ++runs; }
    int runs = 0;
};

Platform::Routine WaitLong(Platform::WaitForSeconds& wait) {
    co_await wait;
}

class RunStateTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        trace.clear();
    }
};

TEST_F(RunStateTest, APartLivesUntilTheResetAndComesBackFresh) {
    Counter& counter = RunState::Part<Counter>();
    counter.value = 5;
    // The same address shows that a second request returns the existing part and not a copy.
    EXPECT_EQ(&RunState::Part<Counter>(), &counter);
    EXPECT_EQ(RunState::Part<Counter>().value, 5);

    RunState::Reset();
    // Asks for the part again because the earlier reference dangles after the reset.
    EXPECT_EQ(RunState::Part<Counter>().value, 0);
}

TEST_F(RunStateTest, ScenesGoFirstThenThePartsNewestFirst) {
    // The order of creation is what counts: older, asker, newer. The reset drops newer, then
    // asker, whose destructor makes the latecomer; being the newest by then, it goes before older.
    RunState::Part<OlderPart>();
    SceneObject::Create("Leaving").AddComponent<Leaver>();
    RunState::Part<Asker>();
    RunState::Part<NewerPart>();

    RunState::Reset();
    EXPECT_EQ(trace, (std::vector<std::string>{"OnDisable", "OnDestroy", "newer part dropped",
                                               "latecomer dropped", "older part dropped"}));
}

TEST_F(RunStateTest, ASecondRunSeesNothingOfTheFirst) {
    SceneObject& kept = SceneObject::Create("Kept");
    // Ordinary scene loads leave this object alone, so it shows that a reset clears the persistent
    // scene as well.
    Platform::SceneManager::MarkToSurviveLoads(kept);
    auto& host = SceneObject::Create("Host").AddComponent<Leaver>();
    // Far longer than the run: 30 frames of 1/60 s at scale 0.5 come to 0.25 s of scaled time, so
    // the routine is still waiting when the reset comes.
    Platform::WaitForSeconds wait(100);
    const Platform::RoutineHandle firstRunRoutine = host.StartRoutine(WaitLong(wait));
    const Platform::Ref<SceneObject> hostObject = &host.GetSceneObject();
    CountingHook hook;
    Platform::FrameLoop::AddHook(Platform::FrameHookPoint::Render, hook);
    // Each setting is moved off its default, so that the checks after the reset can tell a
    // restored value from an untouched one.
    Time::TimeScale(0.5F);
    Time::FixedDeltaTime(0.05F);
    Time::MaximumDeltaTime(0.1F);
    Time::TargetFrameRate(30);
    Frames(30);
    ASSERT_EQ(hook.runs, 30);
    (void)Platform::Random::NextUInt();

    RunState::Reset();
    EXPECT_FALSE(hostObject);
    EXPECT_EQ(Platform::Lifecycle::LiveObjectCount(), 0U);
    EXPECT_EQ(Platform::SceneManager::SceneCount(), 0U);
    EXPECT_EQ(Platform::SceneManager::PersistentScene().RootCount(), 0U);
    EXPECT_EQ(Platform::RoutineScheduler::RunningCount(), 0U);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::Now(), 0.0F);
    EXPECT_EQ(Time::UnscaledNow(), 0.0F);
    EXPECT_EQ(Time::TimeScale(), 1.0F);
    EXPECT_EQ(Time::FixedDeltaTime(), Time::kDefaultFixedDeltaTime);
    EXPECT_EQ(Time::MaximumDeltaTime(), Time::kDefaultMaximumDeltaTime);
    EXPECT_EQ(Time::TargetFrameRate(), Time::kPlatformDefaultFrameRate);
    // The random source starts over as in a fresh process.
    const uint32_t afterReset = Platform::Random::NextUInt();
    // Seeding with the start value and drawing again must give the number drawn after the reset.
    // The draw before the reset had moved the generator on, so an unreset one would be caught.
    Platform::Random::Seed(Platform::Random::kStartSeed);
    EXPECT_EQ(Platform::Random::NextUInt(), afterReset);

    // The second run's routine and frames are its own.
    auto& second = SceneObject::Create("Second").AddComponent<Leaver>();
    const Platform::RoutineHandle secondRunRoutine = second.StartRoutine(WaitLong(wait));
    EXPECT_FALSE(firstRunRoutine.IsRunning());
    // A handle from the first run must not match a routine of the second, so stopping it has no
    // effect on the one now waiting.
    Platform::RoutineScheduler::Stop(firstRunRoutine);
    EXPECT_TRUE(secondRunRoutine.IsRunning());
    Frame();
    EXPECT_EQ(hook.runs, 30) << "a hook of the first run ran in the second";
    // One fresh frame is too short for a physics step, so any count above 0 would mean time left
    // over from the first run.
    EXPECT_EQ(Platform::FrameLoop::PhysicsStepsLastFrame(), 0);
    EXPECT_EQ(Time::FrameCount(), 1);
}

}  // namespace
