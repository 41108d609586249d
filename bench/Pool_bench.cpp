#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/AllocationCounter.h"
#include "framework/core/LifeCycleEvents.h"
#include "framework/core/Pool.h"
#include "framework/core/PoolObjectHalper.h"
#include "platform/content/Content.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/HeadlessDriver.h"
#include "platform/scene/RunState.h"

namespace {

using VORKEngine::LifeCycleEvents;
using VORKEngine::PoolSystem::Pool;
using VORKEngine::PoolSystem::PoolObjectHalper;

// Units and missiles come and go every frame: once a pool holds enough objects, a take and a
// put must not allocate.
void PoolTakeAndPut(benchmark::State& state) {
    Platform::RunState::Reset();
    Platform::TypeRegistry::Instance().RegisterTypes<Pool, PoolObjectHalper, LifeCycleEvents>();
    const int objects = static_cast<int>(state.range(0));
    std::string scene = R"({"objects": [{"name": "Missles", "components": [
        {"type": "VORKEngine.PoolSystem.Pool"}]})";
    for (int i = 0; i < objects; ++i) {
        scene += R"(, {"name": "Missle", "components": [
            {"type": "VORKEngine.PoolSystem.PoolObjectHalper",
             "fields": {"poolName": "Missles", "isInPool": true}},
            {"type": "VORKEngine.LifeCycleEvents"}]})";
    }
    scene += "]}";
    Platform::Content::LoadSceneFromText(scene, "bench");
    // The first frame puts every authored object into the pool.
    Platform::HeadlessDriver driver;
    driver.RunFrame();
    Pool& pool = Pool::GetPool("Missles");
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
