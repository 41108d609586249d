/*
 * Times whole frames of the frame loop at a fixed step of a sixtieth of a second, once over
 * components with an empty update and once over coroutines that keep waiting. Each benchmark
 * resets the run state, fills it with objects through Populate, runs WarmUp and only then opens
 * the allocation scope, so setup and early growth stay out of the count. The timed loop then does
 * nothing but run frames, and a last reset follows the reporting.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/support/AllocationCounter.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Routine.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float kFrameStep = 1.0F / 60.0F;

// Measures the frame loop's own cost per component: the update does nothing.
class Idle : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Idle, ::Platform::SceneComponent)

protected:
    void Update() override {}
};

void Idle::Describe(Platform::TypeBuilder<Idle>& t) {
    t.Name("Bench.Idle");
}

// Cycles through every kind of wait forever, reusing the same wait objects.
class Waiter : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Waiter, ::Platform::SceneComponent)

protected:
    // The routine begins with the component's start, not when it is added, so frames must run
    // before the timing or the making of the coroutine would be measured too.
    void Start() override { StartRoutine(Cycle()); }

private:
    Platform::Routine Cycle() {
        for (;;) {
            co_await Platform::NextFrame{};
            co_await pause_;
            co_await endOfFrame_;
        }
    }

    // At kFrameStep, 0.05 s is about three frames, so a whole cycle takes roughly five and the 60
    // warm-up frames go round it about a dozen times.
    Platform::WaitForSeconds pause_{0.05F};
    Platform::WaitForEndOfFrame endOfFrame_;
};

void Waiter::Describe(Platform::TypeBuilder<Waiter>& t) {
    t.Name("Bench.Waiter");
}

template <class Component>
void Populate(int64_t objects, int64_t componentsEach) {
    for (int64_t o = 0; o < objects; ++o) {
        Platform::SceneObject& object = Platform::SceneObject::Create("Bench");
        for (int64_t c = 0; c < componentsEach; ++c) {
            object.AddComponent<Component>();
        }
    }
}

// Runs frames until starts have run, routines have gone through every wait several times and
// the frame's vectors have reached their steady size.
void WarmUp(int frames) {
    for (int i = 0; i < frames; ++i) {
        Platform::FrameLoop::RunFrame(kFrameStep);
    }
}

void BM_FrameWithIdleComponents(benchmark::State& state) {
    const int64_t objects = state.range(0);
    const int64_t componentsEach = state.range(1);
    const double components = static_cast<double>(objects * componentsEach);
    Platform::RunState::Reset();
    Populate<Idle>(objects, componentsEach);
    WarmUp(10);

    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        Platform::FrameLoop::RunFrame(kFrameStep);
    }
    const double frames = static_cast<double>(state.iterations());
    Platform::Bench::ReportAllocations(state, allocations.Count(), frames, "allocs_per_frame");
    state.SetItemsProcessed(state.iterations() * objects * componentsEach);
    state.counters["components"] = components;
    // An inverted rate: CPU time over the updates run, printed as seconds per update.
    state.counters["time_per_component_update"] = benchmark::Counter(
        frames * components, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Platform::RunState::Reset();
}
// Both cases run 10,000 updates a frame, as 10000 x 1 and as 1000 x 10, so a difference between
// them comes from how the components are spread over objects.
BENCHMARK(BM_FrameWithIdleComponents)
    ->ArgNames({"objects", "components_each"})
    ->Args({10000, 1})
    ->Args({1000, 10});

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    const int64_t routines = state.range(0);
    Platform::RunState::Reset();
    Populate<Waiter>(routines, 1);
    WarmUp(60);

    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        Platform::FrameLoop::RunFrame(kFrameStep);
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()), "allocs_per_frame");
    state.counters["routines"] = static_cast<double>(routines);
    Platform::RunState::Reset();
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(1000);

}  // namespace
