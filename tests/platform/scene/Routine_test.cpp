/*
 * Checks when routines, which are coroutines started on a component, resume within a frame and
 * what ends them. StartRoutine runs the first step at once; later steps resume after the updates,
 * after the late updates or once enough scaled time has passed, depending on what was awaited. The
 * routines report through references to counters or to the host's trace, so those must outlive any
 * step that still runs. Stopping through the handle, deactivating or destroying the object, and
 * throwing are each checked by the handle, the step count or the scheduler's running count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Destroy.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "tests/support/World.h"

using Platform::Routine;
using Platform::SceneObject;
using Platform::Time;

namespace {

// Marks where in the frame a routine resumed, relative to the updates.
class Host : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Host, ::Platform::SceneComponent)

    std::vector<std::string> trace;

protected:
    void Update() override { trace.push_back("update " + std::to_string(Time::FrameCount())); }
    void LateUpdate() override { trace.push_back("late " + std::to_string(Time::FrameCount())); }
};

void Host::Describe(Platform::TypeBuilder<Host>& t) {
    t.Name("Tests.RoutineHost");
}

// Destroys its target during its next update.
class Destroyer : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Destroyer, ::Platform::SceneComponent)

    Platform::SceneObject* target = nullptr;

protected:
    void Update() override {
        if (target != nullptr) {
            Platform::Destroy(*target);
            // Cleared so that later frames don't pass Destroy a pointer to an object that is
            // already gone.
            target = nullptr;
        }
    }
};

void Destroyer::Describe(Platform::TypeBuilder<Destroyer>& t) {
    t.Name("Tests.RoutineDestroyer");
}

// Writes into the same list as the host's hooks, so one comparison shows where each resume falls
// between Update and LateUpdate.
Routine NextFrames(std::vector<std::string>& trace) {
    trace.push_back("first step " + std::to_string(Time::FrameCount()));
    co_await Platform::NextFrame{};
    trace.push_back("resumed " + std::to_string(Time::FrameCount()));
    co_await Platform::NextFrame{};
    trace.push_back("resumed " + std::to_string(Time::FrameCount()));
}

// Awaits the same wait object twice to show that it can be reused. It is held by reference, so the
// caller has to keep it alive until the loop is done.
Routine EndOfFrames(std::vector<std::string>& trace, const Platform::WaitForEndOfFrame& wait) {
    for (int i = 0; i < 2; ++i) {
        co_await wait;
        trace.push_back("end of frame " + std::to_string(Time::FrameCount()));
    }
}

Routine Seconds(int& resumedAtFrame, Platform::WaitForSeconds& wait) {
    co_await wait;
    resumedAtFrame = Time::FrameCount();
}

Routine DestroysItsObject(Platform::SceneObject& object, int& steps) {
    Platform::Destroy(object);
    // Still reached although the object has just been destroyed: a step runs on to its next await.
    // The increment after that await must never happen.
    ++steps;
    co_await Platform::NextFrame{};
    ++steps;
}

Routine Forever(int& steps) {
    for (;;) {
        ++steps;
        co_await Platform::NextFrame{};
    }
}

class RoutineTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The scene owns the component and this pointer only borrows it, so it must not be used
        // once a test has destroyed the object.
        host = &SceneObject::Create("Host").AddComponent<Host>();
    }
    Host* host = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsAtOnceAndNextFrameResumesAfterTheUpdates) {
    Frame();
    // Drops the entries of frame 1, which was run only so that the routine starts between frames
    // with the count at 1.
    host->trace.clear();
    host->StartRoutine(NextFrames(host->trace));
    Frames(2);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"first step 1", "update 2", "resumed 2",
                                                     "late 2", "update 3", "resumed 3", "late 3"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterTheLateUpdatesWithAReusedWait) {
    Frame();
    host->trace.clear();
    const Platform::WaitForEndOfFrame wait;
    host->StartRoutine(EndOfFrames(host->trace, wait));
    Frames(2);
    // Started after frame 1 ended, so the first end of frame it sees is frame 2's.
    EXPECT_EQ(host->trace, (std::vector<std::string>{"update 2", "late 2", "end of frame 2",
                                                     "update 3", "late 3", "end of frame 3"}));
}

// One wait and the frame in which it should end, counted from a start before frame 1.
struct SecondsCase {
    float timeScale;
    float seconds;
    int expectedFrame;
};

void PrintTo(const SecondsCase& c, std::ostream* os) {
    *os << c.seconds << " s at time scale " << c.timeScale;
}

class RoutineSeconds : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(RoutineSeconds, WaitCountsScaledTime) {
    const SecondsCase c = GetParam();
    Time::TimeScale(c.timeScale);
    int resumedAt = -1;
    Platform::WaitForSeconds wait(c.seconds);
    host->StartRoutine(Seconds(resumedAt, wait));
    // Stops one frame short to prove that the wait doesn't end early: at scale 0.5 it must still
    // be pending after 119 frames and end in the 120th. A wait of 0 s runs no frames here, which
    // shows that even an empty wait does not finish inside StartRoutine.
    Frames(c.expectedFrame - 1);
    EXPECT_EQ(resumedAt, -1);
    Frame();
    EXPECT_EQ(resumedAt, c.expectedFrame);
}

// Frames of 1/60 s: one second of scaled time takes 60 frames at scale 1, 120 at 0.5, 30 at 2.
INSTANTIATE_TEST_SUITE_P(Scales, RoutineSeconds,
                         ::testing::Values(SecondsCase{1.0F, 1.0F, 60},
                                           SecondsCase{0.5F, 1.0F, 120},
                                           SecondsCase{2.0F, 1.0F, 30},
                                           SecondsCase{1.0F, 0.0F, 1}));

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesButDisablingTheComponentDoesNot) {
    int steps = 0;
    const Platform::RoutineHandle handle = host->StartRoutine(Forever(steps));
    Frames(2);
    // One step from StartRoutine plus one for each of the two frames.
    EXPECT_EQ(steps, 3);
    host->Enabled(false);
    Frame();
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(handle.IsRunning());
    host->GetSceneObject().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    host->GetSceneObject().SetActive(true);
    Frame();
    // Reactivating the object does not revive a stopped routine, so the count stays where it was.
    EXPECT_EQ(steps, 4);
}

TEST_F(RoutineTest, DestroyingTheObjectStopsItsRoutines) {
    int steps = 0;
    const Platform::RoutineHandle handle = host->StartRoutine(Forever(steps));
    Platform::Destroy(host->GetSceneObject());
    EXPECT_FALSE(handle.IsRunning());
    Frame();
    EXPECT_EQ(steps, 1);
    // The handle alone could report an end while the scheduler still held the routine; the running
    // count shows that it was let go.
    EXPECT_EQ(Platform::RoutineScheduler::RunningCount(), 0U);
}

TEST_F(RoutineTest, AFirstStepThatDestroysItsOwnObjectFinishesThatStepFirst) {
    int steps = 0;
    const Platform::RoutineHandle handle =
        host->StartRoutine(DestroysItsObject(host->GetSceneObject(), steps));
    EXPECT_EQ(steps, 1);
    // Already false when StartRoutine returns: the destruction asked for in the first step is
    // carried out before control comes back to the test.
    EXPECT_FALSE(handle.IsRunning());
    Frame();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(Platform::RoutineScheduler::RunningCount(), 0U);
}

TEST_F(RoutineTest, AnObjectDestroyedInAFrameWhileItsRoutineWaitsStopsIt) {
    int steps = 0;
    const Platform::RoutineHandle handle = host->StartRoutine(Forever(steps));
    Frame();
    Platform::SceneObject::Create("Destroyer").AddComponent<Destroyer>().target =
        &host->GetSceneObject();
    // The destroyer acts during Update, so the host's object lasts until the end of this frame,
    // and its routine must have ended once the frame is over.
    Frame();
    EXPECT_FALSE(handle.IsRunning());
    // Further frames would expose a routine that was still queued to resume after its object had
    // gone.
    Frames(2);
    EXPECT_EQ(Platform::RoutineScheduler::RunningCount(), 0U);
}

TEST_F(RoutineTest, StopHandleEndsTheRoutine) {
    int steps = 0;
    const Platform::RoutineHandle handle = host->StartRoutine(Forever(steps));
    host->StopRoutine(handle);
    Frames(2);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(handle.IsRunning());
}

// Takes the handle by reference because it is assigned only after StartRoutine returns, when the
// first step has already run. The first await is therefore needed before the handle can be used.
Routine StopSelf(Host& owner, Platform::RoutineHandle& self, int& steps) {
    ++steps;
    co_await Platform::NextFrame{};
    ++steps;
    owner.StopRoutine(self);
    co_await Platform::NextFrame{};
    ++steps;
}

TEST_F(RoutineTest, RoutineCanStopItselfWhileRunning) {
    int steps = 0;
    Platform::RoutineHandle self;
    self = host->StartRoutine(StopSelf(*host, self, steps));
    Frames(3);
    // One step at the start and one in frame 1. The routine stops itself there, runs on to its
    // next await and is never resumed, so the third increment is not reached.
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(self.IsRunning());
}

Routine Throws() {
    co_await Platform::NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
    host->StartRoutine(Throws());
    // Returns normally, so the exception from the resumed routine does not escape the frame; it
    // ends up as the one warning checked below.
    Frame();
    const std::vector<std::string> warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_NE(warnings[0].find("boom"), std::string::npos);
    EXPECT_EQ(Platform::RoutineScheduler::RunningCount(), 0U);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithAWarning) {
    host->GetSceneObject().SetActive(false);
    int steps = 0;
    EXPECT_FALSE(host->StartRoutine(Forever(steps)).IsRunning());
    // Calling Forever only creates the coroutine. Its body begins when StartRoutine accepts it, so
    // a refused start leaves the count at 0.
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(TakeWarnings().size(), 1U);
}

}  // namespace
