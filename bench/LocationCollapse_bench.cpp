#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>

#include "app/HeadlessRun.h"
#include "app/Setup.h"
#include "bench/support/AllocationCounter.h"
#include "framework/units/HealthComponent.h"
#include "game/locations/LocationManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "tests/support/content/FindObject.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kSellers[] = {"Army Upgrade", "Strength Upgrade", "Speed Upgrade"};
// Buying stops once the castle is down to this share of its health: what is measured is its
// last blows, its fall and the army's march in and out.
constexpr float kLastStand = 0.1F;
constexpr int kSiegeFrames = 60 * 120;
// From the last stand past the victory window's opening and the army's gathering.
constexpr int kAfterTheFall = 60 * 30;

// Location 1 as `siege --headless` runs it, played as a player plays it: every upgrade button
// that takes a click is clicked twice a second, until the castle's last stand. None when the
// castle outlasts the siege.
std::unique_ptr<App::HeadlessRun> LastStand(VORKEngine::HealthComponent*& castle) {
    App::RegisterAllTypes();
    std::unique_ptr<App::HeadlessRun> run = App::HeadlessRun::Start(App::Options{});
    if (!run) {
        return nullptr;
    }
    run->RunFrame();
    castle = LocationManager::Instance()
                 .Current()
                 ->Castle()
                 ->GetComponent<VORKEngine::HealthComponent>();
    for (int frame = 0; frame < kSiegeFrames && castle->HP() > kLastStand * castle->hpMax;
         ++frame) {
        if (frame % 30 == 0) {
            for (const char* seller : kSellers) {
                Tests::GetObject(seller).GetComponent<Platform::Button>()->Click();
            }
        }
        run->RunFrame();
    }
    return castle->HP() > kLastStand * castle->hpMax ? nullptr : std::move(run);
}

// Twelve seconds of headless frames from the castle's last stand: its last blows, a couple of
// hundred pieces coming down, the door blown away, the march in, the win scene and the way out.
// Reported beside the mean: the slowest frame, and how many frames allocated at all (orders
// are made as the army is sent in and out, the rest of the frames should make nothing).
void BM_LocationCollapseFrame(benchmark::State& state) {
    VORKEngine::HealthComponent* castle = nullptr;
    const std::unique_ptr<App::HeadlessRun> run = LastStand(castle);
    if (!run) {
        state.SkipWithError("location 1 did not reach its castle's last stand");
        return;
    }
    Clock::duration slowest{};
    int64_t allocatingFrames = 0;
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        const uint64_t before = Platform::Bench::AllocationCounter::Count();
        const Clock::time_point start = Clock::now();
        run->RunFrame();
        slowest = std::max(slowest, Clock::now() - start);
        allocatingFrames += Platform::Bench::AllocationCounter::Count() != before ? 1 : 0;
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()), "allocs_per_frame");
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["slowest_frame_ms"] = std::chrono::duration<double, std::milli>(slowest).count();
    state.counters["castle_fell"] = castle->IsDead() ? 1 : 0;
}
BENCHMARK(BM_LocationCollapseFrame)->Iterations(60 * 12)->Unit(benchmark::kMicrosecond);

// After the fall, once the rubble has settled and the army celebrates before the victory
// window: the level's steady state, which should make nothing at all.
void BM_LocationVictoryFrame(benchmark::State& state) {
    VORKEngine::HealthComponent* castle = nullptr;
    const std::unique_ptr<App::HeadlessRun> run = LastStand(castle);
    if (!run) {
        state.SkipWithError("location 1 did not reach its castle's last stand");
        return;
    }
    for (int frame = 0; frame < kAfterTheFall; ++frame) {
        run->RunFrame();
    }
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        run->RunFrame();
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()), "allocs_per_frame");
    state.counters["castle_fell"] = castle->IsDead() ? 1 : 0;
}
BENCHMARK(BM_LocationVictoryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
