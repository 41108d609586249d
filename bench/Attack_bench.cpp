#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "framework/containers/RangedFloat.h"
#include "framework/units/AttackComponent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace {

using Platform::Vec3;

constexpr float kStep = 1.0F / 60.0F;
// Bodies on the unit's line before the target, as in a crowded siege line.
constexpr int kCrowd = 8;

// A unit with a row of bodies ahead of it, the target last and within reach.
struct AttackScene {
    VORKEngine::AttackComponent* attack = nullptr;
    Platform::SceneObject* target = nullptr;

    AttackScene() {
        Platform::RunState::Reset();
        for (int i = 0; i <= kCrowd; ++i) {
            Platform::SceneObject& body = Platform::SceneObject::Create("Body");
            body.GetTransform().Position({0.0F, 0.0F, 1.0F + static_cast<float>(i)});
            body.AddComponent<Platform::BoxCollider>().Size({0.5F, 0.5F, 0.5F});
            body.AddComponent<Platform::Rigidbody>().IsKinematic(true);
            target = &body;
        }
        Platform::SceneObject& unit = Platform::SceneObject::Create("Unit");
        attack = &unit.AddComponent<VORKEngine::AttackComponent>();
        attack->range = VORKEngine::RangedFloat(static_cast<float>(kCrowd) + 1.0F, 0.0F);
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
