/*
 * Measures what one simulated frame costs while many timers exist: timers held in a single state,
 * a plain array of countdowns as the yardstick, and timers that keep restarting themselves. Each
 * benchmark resets the run state, builds its timers or countdowns, and runs untimed frames. Only
 * then does it open the allocation scope and enter the timed loop, whose body is a single frame.
 * Results go out through one shared reporting function, so allocations per frame compare directly
 * between benchmarks.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "framework/core/Timer.h"
#include "framework/core/VORKEngineLoop.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/RunState.h"

using VORKEngine::Utils::Timer;

namespace {

constexpr float kFrameStep = 1.0F / 60.0F;
// Longer than any run of the benchmark, so a running timer never elapses.
constexpr float kNeverElapses = 1.0e9F;

// The underlying type matches the benchmark library's int64_t arguments, so a state can be passed
// through Args and cast back from range(0).
enum class TimerState : int64_t { Running, Paused, Stopped, None };

void WarmUp(int frames) {
    for (int i = 0; i < frames; ++i) {
        Platform::FrameLoop::RunFrame(kFrameStep);
    }
}

// Must be called before teardown, because the scope goes on counting. Its count is read before the
// counters are written, so map entries added here are not charged to the frames.
void ReportFrames(benchmark::State& state, const Platform::Bench::AllocationScope& allocations,
                  int64_t timers) {
    const double frames = static_cast<double>(state.iterations());
    Platform::Bench::ReportAllocations(state, allocations.Count(), frames, "allocs_per_frame");
    state.counters["timers"] = static_cast<double>(timers);
}

// Frame cost with timers in one state; None is the loop alone, the baseline for the others.
void BM_FrameWithTimers(benchmark::State& state) {
    const auto timerState = static_cast<TimerState>(state.range(0));
    const int64_t count = timerState == TimerState::None ? 0 : state.range(1);
    Platform::RunState::Reset();
    // Called for its effect alone: with None no timer is created, yet the baseline still has to
    // run with the loop present.
    VORKEngine::VORKEngineLoop::Instance();
    std::vector<std::unique_ptr<Timer>> timers;
    for (int64_t i = 0; i < count; ++i) {
        // The vector owns pointers, so when it grows the timers keep their addresses and this
        // reference stays valid.
        Timer& timer = *timers.emplace_back(std::make_unique<Timer>(kNeverElapses));
        timer.Start();
        // Paused and stopped timers are started first, so both states are reached from a running
        // timer.
        if (timerState == TimerState::Paused) {
            timer.Pause();
        } else if (timerState == TimerState::Stopped) {
            timer.Stop();
        }
    }
    WarmUp(10);

    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        Platform::FrameLoop::RunFrame(kFrameStep);
    }
    ReportFrames(state, allocations, count);
    if (timerState == TimerState::Running) {
        // Rate divides the total by the elapsed seconds and invert flips it, giving seconds per
        // timer per frame: 100 frames of 10000 timers in 0.05 s come out as 50 ns.
        state.counters["time_per_timer"] =
            benchmark::Counter(static_cast<double>(state.iterations() * count),
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    // Destroys the timers while the run state they were created under still exists.
    timers.clear();
    Platform::RunState::Reset();
}
BENCHMARK(BM_FrameWithTimers)
    ->ArgNames({"state", "timers"})
    ->Args({static_cast<int64_t>(TimerState::Running), 10000})
    ->Args({static_cast<int64_t>(TimerState::Paused), 10000})
    ->Args({static_cast<int64_t>(TimerState::Stopped), 10000})
    ->Args({static_cast<int64_t>(TimerState::None), 0});

// The yardstick for running timers: the same frame, with one pre-update listener counting down
// a contiguous array of plain countdowns.
struct Countdowns {
    struct Countdown {
        float time;
        float speed;
    };
    std::vector<Countdown> items;
    int64_t elapsed = 0;

    void Advance(float deltaTime) {
        for (Countdown& countdown : items) {
            // A countdown at or below zero is skipped, so each one adds to elapsed at most once.
            if (countdown.time > 0.0F) {
                countdown.time -= countdown.speed * deltaTime;
                if (countdown.time <= 0.0F) {
                    ++elapsed;
                }
            }
        }
    }
};

void BM_FrameWithCountdownArrayBaseline(benchmark::State& state) {
    const int64_t count = state.range(0);
    Platform::RunState::Reset();
    Countdowns countdowns;
    countdowns.items.assign(static_cast<size_t>(count), {kNeverElapses, 1.0F});
    // The listener holds the address of a local, so no frame may reach it after this function
    // returns.
    VORKEngine::VORKEngineLoop::Instance().OnPreUpdate.Add<&Countdowns::Advance>(&countdowns);
    WarmUp(10);

    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        Platform::FrameLoop::RunFrame(kFrameStep);
    }
    ReportFrames(state, allocations, count);
    state.counters["time_per_timer"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Keeps the result observable, so the counting cannot be discarded as unused.
    benchmark::DoNotOptimize(countdowns.elapsed);
    Platform::RunState::Reset();
}
BENCHMARK(BM_FrameWithCountdownArrayBaseline)->ArgName("timers")->Arg(10000);

// Cooldown-like use: every timer restarts itself from its stop callback when it runs out.
struct Restarter {
    void Restart(Timer& timer, Timer::StopResone reason) {
        // Only running out leads to a restart; a timer stopped for another reason stays stopped.
        if (reason == Timer::StopResone::Elapsed) {
            timer.Start();
        }
    }
};

// Intervals spread over 0.5 to 2 s, so a steady share restarts each frame.
constexpr float kShortestInterval = 0.5F;
constexpr float kLongestInterval = 2.0F;

// With 10000 timers the spread of intervals averages about 0.92 restarts a second per timer, so
// roughly 150 of them restart in each frame.
void BM_FrameWithRestartingTimers(benchmark::State& state) {
    const int64_t count = state.range(0);
    Platform::RunState::Reset();
    Restarter restarter;
    std::vector<std::unique_ptr<Timer>> timers;
    for (int64_t i = 0; i < count; ++i) {
        // Divides by count, not count - 1, so the longest interval is never quite reached: with
        // 100 timers, i = 0 gives 0.5 s, i = 50 gives 1.25 s and i = 99 gives 1.985 s.
        const float interval = kShortestInterval + (kLongestInterval - kShortestInterval) *
                                                       static_cast<float>(i) /
                                                       static_cast<float>(count);
        Timer& timer = *timers.emplace_back(std::make_unique<Timer>(interval));
        timer.Start(Timer::StopedHandler::Bind<&Restarter::Restart>(&restarter));
    }
    // Two cycles of the longest timer: every timer has restarted, and the lists have grown to
    // their steady size, before the timing.
    WarmUp(static_cast<int>(2.0F * kLongestInterval / kFrameStep));

    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        Platform::FrameLoop::RunFrame(kFrameStep);
    }
    ReportFrames(state, allocations, count);
    timers.clear();
    Platform::RunState::Reset();
}
BENCHMARK(BM_FrameWithRestartingTimers)->Arg(100)->Arg(10000);

}  // namespace
