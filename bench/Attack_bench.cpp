#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "framework/containers/RangedFloat.h"
#include "framework/units/AttackComponent.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/scenarios/Target.h"
#include "tests/support/scenarios/Unit.h"

namespace {

using Platform::Vec3;
namespace Scenarios = Tests::Scenarios;

constexpr float kStep = 1.0F / 60.0F;
// Bodies on the unit's line before the target, as in a crowded siege line.
constexpr int kCrowd = 8;

// A unit with a row of bodies ahead of it, the target last and within reach.
struct AttackScene {
    VORKEngine::AttackComponent* attack = nullptr;
    Platform::SceneObject* target = nullptr;

    AttackScene() {
        Platform::RunState::Reset();
        const Scenarios::Box body{Vec3::Zero(), {0.5F, 0.5F, 0.5F}};
        for (int i = 0; i < kCrowd; ++i) {
            Platform::SceneObject& crowd = Platform::SceneObject::Create("Body");
            crowd.GetTransform().Position({0.0F, 0.0F, 1.0F + static_cast<float>(i)});
            Scenarios::AddKinematicBoxes(crowd, {&body, 1});
        }
        target = Scenarios::BuildTarget(
                     {.position = {0.0F, 0.0F, 1.0F + static_cast<float>(kCrowd)}, .boxes = {body}})
                     .object;
        attack =
            &Scenarios::AddAttack(Platform::SceneObject::Create("Unit"),
                                  VORKEngine::RangedFloat(static_cast<float>(kCrowd) + 1.0F, 0.0F));
        Platform::FrameLoop::RunFrame(kStep);
    }
    ~AttackScene() { Platform::RunState::Reset(); }
};

// One ray test crossing every body of the row; the hit list is reused after the first call.
void BM_IsWithinRay(benchmark::State& state) {
    AttackScene scene;
    const Vec3 forward{0.0F, 0.0F, 1.0F};
    benchmark::DoNotOptimize(scene.attack->IsWithinRay(*scene.target, forward));
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.attack->IsWithinRay(*scene.target, forward));
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()));
    state.counters["bodies_on_line"] = kCrowd + 1;
}
BENCHMARK(BM_IsWithinRay);

}  // namespace
