#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "framework/behaviour/AttackTargetOrder.h"
#include "framework/core/Pool.h"
#include "game/army/Helicopter.h"
#include "game/army/Missle.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/RunState.h"
#include "platform/scene/Time.h"
#include "tests/support/army/Army.h"
#include "tests/support/scenarios/Target.h"

namespace {

using Platform::Vec3;
namespace Scenarios = Tests::Scenarios;

constexpr float kStep = 1.0F / 60.0F;
constexpr int kRogues = 150;
constexpr int kRogueRow = 30;
constexpr int kHelicopters = 20;
// Long enough for every shooter to be swinging and the flights to have filled the sky; the
// pools have grown to what the army keeps in the air by then.
constexpr int kWarmUpFrames = 600;

// 150 rogues in five rows and 20 helicopters hovering behind them, all within reach of one wall
// 40 ahead that never falls. A shot every 1.5 s each and flights of about 4.6 s keep some 500
// missiles in the air, every one with its trail, as the game's templates have them.
struct ArmyScene {
    std::vector<VORKEngine::PoolSystem::Pool*> pools;

    ArmyScene() {
        Platform::RunState::Reset();
        Platform::Random::Seed(1);
        const Scenarios::MisslePoolSpec missles{
            .count = 800, .speed = 10.5F, .trajectory = 2.0F, .decayTime = 0.2F, .trail = true};
        Scenarios::MisslePoolSpec arrows = missles;
        arrows.poolName = "Arrows";
        Scenarios::MisslePoolSpec rockets = missles;
        rockets.poolName = "Rockets";
        rockets.count = 120;
        pools = {&Scenarios::BuildMisslePool(arrows), &Scenarios::BuildMisslePool(rockets)};
        const Scenarios::Target wall =
            Scenarios::BuildTarget({.name = "Wall",
                                    .position = {0.0F, 0.0F, 40.0F},
                                    .hp = 1e30F,
                                    .boxes = {{{0.0F, 3.0F, 0.0F}, {80.0F, 6.0F, 2.0F}}}});
        Platform::AnimatorController& clips = Scenarios::ShooterClips(1.0F, 0.5F);
        const Scenarios::UnitSpec reach{.range = {60.0F, 0.0F}};
        std::vector<Scenarios::ShooterUnit> army;
        for (int i = 0; i < kRogues; ++i) {
            const Vec3 at{static_cast<float>(i % kRogueRow) - 14.5F, 0.0F,
                          -2.0F * static_cast<float>(i / kRogueRow)};
            army.push_back(Scenarios::BuildRogue({.unit = reach, .poolName = "Arrows"}, at, clips));
        }
        for (int i = 0; i < kHelicopters; ++i) {
            const Vec3 at{2.0F * static_cast<float>(i) - 19.0F, 0.0F, -14.0F};
            army.push_back(
                Scenarios::BuildHelicopter({.unit = reach, .poolName = "Rockets"}, at, clips));
            static_cast<Helicopter*>(army.back().behaviour)->wanderingRadius = 1.0F;
        }
        Platform::FrameLoop::RunFrame(kStep);
        for (const Scenarios::ShooterUnit& unit : army) {
            unit.unit.orders->SendOrderToQueue(
                std::make_shared<VORKEngine::OrderSystem::AttackTargetOrder>(wall.object, true));
        }
        for (int i = 0; i < kWarmUpFrames; ++i) {
            Platform::FrameLoop::RunFrame(kStep);
        }
    }
    ~ArmyScene() { Platform::RunState::Reset(); }

    std::vector<const Missle*> Flying() const {
        std::vector<const Missle*> flying;
        for (const VORKEngine::PoolSystem::Pool* pool : pools) {
            for (const auto& member : pool->GetAssociatedObjects()) {
                const Missle* missle = member->GetComponent<Missle>();
                if (missle->GetSceneObject().ActiveSelf() &&
                    missle->CurrentState() == Missle::State::Fly) {
                    flying.push_back(missle);
                }
            }
        }
        return flying;
    }
    int InFlight() const { return static_cast<int>(Flying().size()); }
};

// One whole frame of the army: its physics steps with every missile's ray, the units' states,
// the flights, the animators and the trails.
void BM_ArmyFrame(benchmark::State& state) {
    ArmyScene scene;
    int steps = 0;
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        Platform::FrameLoop::RunFrame(kStep);
        steps += Platform::FrameLoop::PhysicsStepsLastFrame();
    }
    const auto frames = static_cast<double>(state.iterations());
    Platform::Bench::ReportAllocations(state, allocations.Count(), frames, "allocs_per_frame");
    state.counters["missiles_in_flight"] = scene.InFlight();
    state.counters["physics_steps_per_frame"] = steps / frames;
}
BENCHMARK(BM_ArmyFrame)->Unit(benchmark::kMicrosecond);

// The physics step alone, in the same scene as it stands after the warm-up: the baseline the
// frame is measured against.
void BM_ArmyPhysicsStepAlone(benchmark::State& state) {
    ArmyScene scene;
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        Platform::PhysicsWorld::StepCurrent(Platform::Time::kDefaultFixedDeltaTime);
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()), "allocs_per_step");
    state.counters["missiles_in_flight"] = scene.InFlight();
}
BENCHMARK(BM_ArmyPhysicsStepAlone)->Unit(benchmark::kMicrosecond);

// The physics a step of this scene cannot do without, written by hand: the step and one ray
// from each flying missile, a frame's flight long, as the missiles cast them.
void BM_ArmyPhysicsStepAndRays(benchmark::State& state) {
    ArmyScene scene;
    std::vector<Vec3> origins;
    for (const Missle* missle : scene.Flying()) {
        origins.push_back(missle->GetTransform().Position());
    }
    const Vec3 ahead{0.0F, 0.0F, 1.0F};
    const float length = 10.5F * kStep;
    Platform::RaycastHit hit;
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        Platform::PhysicsWorld::StepCurrent(Platform::Time::kDefaultFixedDeltaTime);
        for (const Vec3 origin : origins) {
            benchmark::DoNotOptimize(Platform::Physics::Raycast(origin, ahead, hit, length));
        }
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()), "allocs_per_step");
    state.counters["rays_per_step"] = static_cast<double>(origins.size());
}
BENCHMARK(BM_ArmyPhysicsStepAndRays)->Unit(benchmark::kMicrosecond);

}  // namespace
