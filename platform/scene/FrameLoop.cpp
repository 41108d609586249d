/*
 * Advances the clocks in TimeState, then calls Lifecycle, the routine scheduler and the registered
 * hooks in a fixed order. Hooks and the step count live in run state, reached through L(). The
 * in-frame flag covers everything up to and including the destruction flush, so requests made by
 * any phase queue until then.
 */
#include "platform/scene/FrameLoop.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/scene/Lifecycle.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TimeState.h"

namespace Platform {
namespace {

struct Loop {
    std::array<std::vector<FrameHook*>, 3> hooks;
    int physicsStepsLastFrame = 0;
};

Loop& L() {
    return RunState::Part<Loop>();
}

void RunHooks(FrameHookPoint point, float deltaTime) {
    // Index loop: a hook may add or remove hooks while it runs.
    auto& hooks = L().hooks[static_cast<size_t>(point)];
    // A hook added at the same point during the pass also runs in this pass, since the size is
    // read again each time.
    for (size_t i = 0; i < hooks.size(); ++i) {
        hooks[i]->Run(deltaTime);
    }
}

// Marks the frame for the duration of a scope, so destruction inside it is deferred.
class InFrame {
public:
    InFrame() { TimeState::Get().inFrame = true; }
    ~InFrame() { TimeState::Get().inFrame = false; }
    InFrame(const InFrame&) = delete;
    InFrame& operator=(const InFrame&) = delete;
};

}  // namespace

void FrameLoop::RunFrame(float unscaledDeltaTime) {
    TimeState& t = TimeState::Get();
    {
        InFrame frame;
        ++t.frameCount;
        // A negative duration counts as zero, so neither clock runs backwards.
        const float unscaled = std::max(unscaledDeltaTime, 0.0F);
        t.unscaledDeltaTime = unscaled;
        t.unscaledNow += unscaled;
        // The cap applies before scaling and only to scaled time; it also limits how many physics
        // steps one long frame can cause.
        t.deltaTime = std::min(unscaled, t.maximumDeltaTime) * t.timeScale;
        t.now += t.deltaTime;

        // Fixed steps catch the physics clock up with scaled time.
        t.fixedAccumulator += t.deltaTime;
        int steps = 0;
        // The remainder carries over: with a step of 0.02 and 0.05 accumulated, two steps run and
        // about 0.01 waits for the next frame.
        while (t.fixedAccumulator >= static_cast<double>(t.fixedDeltaTime)) {
            t.fixedAccumulator -= t.fixedDeltaTime;
            t.inFixedStep = true;
            Lifecycle::RunFixedUpdates();
            RunHooks(FrameHookPoint::PhysicsStep, t.fixedDeltaTime);
            t.inFixedStep = false;
            ++steps;
        }
        L().physicsStepsLastFrame = steps;

        Lifecycle::RunStarts();
        Lifecycle::RunUpdates();
        RoutineScheduler::RunFrameWaits();
        RunHooks(FrameHookPoint::Animation, t.deltaTime);
        Lifecycle::RunLateUpdates();
        RunHooks(FrameHookPoint::Render, t.deltaTime);
        RoutineScheduler::RunEndOfFrameWaits();
        Lifecycle::FlushDestroyed();
    }
    // Runs after the in-frame flag is cleared and the queued destruction is done.
    SceneManager::CollectUnloaded();
}

int FrameLoop::PhysicsStepsLastFrame() {
    return L().physicsStepsLastFrame;
}

void FrameLoop::AddHook(FrameHookPoint point, FrameHook& hook) {
    // Keeps only the pointer, so the hook must outlive its registration; adding it twice runs it
    // twice.
    L().hooks[static_cast<size_t>(point)].push_back(&hook);
}

void FrameLoop::RemoveHook(FrameHookPoint point, FrameHook& hook) {
    auto& hooks = L().hooks[static_cast<size_t>(point)];
    // Removes every registration of this hook at this point, including duplicates.
    std::erase(hooks, &hook);
}

}  // namespace Platform
