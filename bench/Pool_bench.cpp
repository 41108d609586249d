#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "framework/core/Pool.h"
#include "framework/core/PoolObjectHalper.h"
#include "platform/scene/HeadlessDriver.h"
#include "platform/scene/RunState.h"
#include "tests/support/scenarios/ProjectilePool.h"

namespace {

using VORKEngine::PoolSystem::Pool;
using VORKEngine::PoolSystem::PoolObjectHalper;

// Units and missiles come and go every frame: once a pool holds enough objects, a take and a
// put must not allocate.
void PoolTakeAndPut(benchmark::State& state) {
    Platform::RunState::Reset();
    const int objects = static_cast<int>(state.range(0));
    Pool& pool = Tests::Scenarios::BuildProjectilePool({.count = objects});
    // The first frame puts every authored object into the pool.
    Platform::HeadlessDriver driver;
    driver.RunFrame();
    // One round through the pool settles every list at its final size.
    for (int i = 0; i < objects; ++i) {
        pool.TakeObject();
    }
    pool.PutAllAssociatedObjects();

    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        PoolObjectHalper* missle = pool.TakeObject();
        missle->PutInPool();
        benchmark::DoNotOptimize(missle);
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()), "allocs_per_pair");
    Platform::RunState::Reset();
}
BENCHMARK(PoolTakeAndPut)->Arg(16)->Arg(256);

}  // namespace
