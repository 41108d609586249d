#include <benchmark/benchmark.h>

#include <memory>

#include "app/HeadlessRun.h"
#include "bench/MenuStart.h"
#include "bench/support/AllocationCounter.h"

namespace {

constexpr int kWarmUpFrames = 120;

// A headless frame of the authored main scene, run by the app's own headless run: what the
// whole game costs per frame in `siege --headless`, and whether its steady state allocates.
void BM_MainSceneHeadlessFrame(benchmark::State& state) {
    const std::unique_ptr<App::HeadlessRun> run = Bench::StartAtTheFirstLocation();
    if (!run) {
        state.SkipWithError("the main scene did not load");
        return;
    }
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        run->RunFrame();
    }
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        run->RunFrame();
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()), "allocs_per_frame");
}
BENCHMARK(BM_MainSceneHeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
