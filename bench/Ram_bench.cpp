#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/Setup.h"
#include "bench/support/AllocationCounter.h"
#include "framework/behaviour/AttackTargetOrder.h"
#include "framework/behaviour/OrderMachine.h"
#include "framework/units/HealthComponent.h"
#include "game/army/Ram.h"
#include "game/army/TakeRamOrder.h"
#include "platform/content/Content.h"
#include "platform/content/Instantiate.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/HeadlessDriver.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "tests/support/scenarios/Target.h"

namespace {

using Platform::Vec3;
using VORKEngine::OrderSystem::OrderMachine;

constexpr int kRammers = 30;
constexpr int kRams = 2;
// Long enough for every rammer to have found its point or given up, and both rams to be at the
// door, swinging.
constexpr int kWarmUpFrames = 60 * 40;

// Two authored rams side by side before one wide door that does not fall, and thirty authored
// rammers behind them, fifteen sent to each: eight carry each ram, the other seven stand and
// wait for a point.
struct RamScene {
    Platform::HeadlessDriver driver;
    VORKEngine::HealthComponent* door = nullptr;
    std::vector<Ram*> rams;

    RamScene() {
        Platform::RunState::Reset();
        App::RegisterAllTypes();
        Platform::Content::SetRoot(SIEGE_CONTENT_DIR);
        const Tests::Scenarios::Box face{{0, 1.5F, 0}, {12, 3, 0.5F}};
        Tests::Scenarios::Target target =
            Tests::Scenarios::BuildTarget({.position = {0, 0, 20}, .hp = 1e6F, .boxes = {face}});
        door = target.health;
        const Platform::SceneObject& ramTemplate = Platform::Content::LoadTemplate("templates/Ram");
        const Platform::SceneObject& rammerTemplate =
            Platform::Content::LoadTemplate("templates/Rammer");
        for (int i = 0; i < kRams; ++i) {
            const Vec3 at{i == 0 ? -3.0F : 3.0F, 0, 0};
            Ram& ram = Platform::Instantiate(*ramTemplate.GetComponent<Ram>(), at,
                                             Platform::Quat::Identity());
            ram.GetComponent<OrderMachine>()->SendOrderToQueue(
                std::make_shared<VORKEngine::OrderSystem::AttackTargetOrder>(*target.object, true));
            rams.push_back(&ram);
        }
        for (int i = 0; i < kRammers; ++i) {
            const Vec3 at{-7.0F + static_cast<float>(i % 15), 0,
                          -4.0F - static_cast<float>(i / 15)};
            Platform::SceneObject& rammer =
                Platform::Instantiate(rammerTemplate, at, Platform::Quat::Identity());
            rammer.GetComponent<OrderMachine>()->SendOrderToQueue(
                std::make_shared<TakeRamOrder>(*rams[static_cast<size_t>(i % kRams)]));
        }
        driver.RunFrames(kWarmUpFrames);
    }
    ~RamScene() { Platform::RunState::Reset(); }

    // Whether the warm-up ended as meant: every point held, both rams striking.
    bool Swinging() const {
        for (const Ram* ram : rams) {
            if (ram->attachModule.AttachedUnitCount() != 8) {
                return false;
            }
        }
        return door->HP() < door->hpMax;
    }
};

// A whole headless frame of the scene: the rammers, the rams and their swings, the door's
// health, skins and animators, and the physics steps the frame runs (five in six frames).
void BM_RamFrame(benchmark::State& state) {
    RamScene scene;
    if (!scene.Swinging()) {
        state.SkipWithError("the rams are not swinging at the door after the warm-up");
        return;
    }
    const float hpBefore = scene.door->HP();
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        scene.driver.RunFrame();
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()), "allocs_per_frame");
    state.counters["blows"] = (hpBefore - scene.door->HP()) / 25;
    state.counters["rammers"] = kRammers;
}
BENCHMARK(BM_RamFrame)->Unit(benchmark::kMicrosecond);

// The same scene's physics step alone, as a frame runs it: the baseline of the frame above.
void BM_RamScenePhysicsStep(benchmark::State& state) {
    RamScene scene;
    const float step = Platform::Time::FixedDeltaTime();
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        Platform::PhysicsWorld::StepCurrent(step);
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()), "allocs_per_step");
}
BENCHMARK(BM_RamScenePhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
