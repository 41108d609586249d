#include <benchmark/benchmark.h>

#include "app/MainScene.h"
#include "app/Setup.h"
#include "bench/support/AllocationCounter.h"
#include "platform/scene/HeadlessDriver.h"

namespace {

constexpr int kWarmUpFrames = 120;

// A headless frame of the authored main scene, as `siege --headless` runs it: what the whole
// game costs per frame without drawing, and whether its steady state allocates.
void BM_MainSceneHeadlessFrame(benchmark::State& state) {
    App::RegisterAllTypes();
    App::StartAudio(false);
    if (App::LoadMainScene(App::Options{}) == nullptr) {
        state.SkipWithError("the main scene did not load");
        return;
    }
    Platform::HeadlessDriver driver;
    driver.RunFrames(kWarmUpFrames);
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        driver.RunFrame();
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()), "allocs_per_frame");
}
BENCHMARK(BM_MainSceneHeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
