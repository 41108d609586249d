#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "bench/support/AllocationCounter.h"
#include "framework/economy/CurrencyType.h"
#include "framework/economy/Upgrade.h"
#include "framework/economy/UpgradeSession.h"
#include "framework/units/ModifiedFloatStat.h"
#include "framework/units/StatsComponent.h"
#include "platform/core/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float kStep = 1.0F / 60.0F;
// A full army on the field.
constexpr int kUnits = 300;
// Enough levels that the level rarely has to be taken back.
constexpr int kLevels = 100000;

// Every stat change logs a line; the benchmark measures the work, not the terminal.
class DroppedLog : public Platform::LogSink {
public:
    void Write(Platform::LogKind /*kind*/, std::string_view /*text*/) override {}
};

// An army whose every unit follows one free strength upgrade.
struct UpgradeScene {
    DroppedLog droppedLog;
    Platform::LogSink* previousSink = nullptr;
    VORKEngine::Upgrade* strength = nullptr;
    std::shared_ptr<VORKEngine::UpgradeSession> session;

    UpgradeScene() {
        Platform::RunState::Reset();
        previousSink = Platform::Log::SetSink(&droppedLog);
        auto& gold = Platform::DataAsset::CreateInstance<VORKEngine::CurrencyType>();
        strength = &Platform::DataAsset::CreateInstance<VORKEngine::Upgrade>();
        strength->currency = &gold;
        strength->modifierType = VORKEngine::BuffSystem::ModifierType::Percent;
        strength->values.assign(kLevels, 0.01F);
        strength->prices.assign(kLevels, 0.0F);
        strength->upgradedStatName = "Strength";
        for (int i = 0; i < kUnits; ++i) {
            auto& stats = Platform::SceneObject::Create("Unit")
                              .AddComponent<VORKEngine::BuffSystem::StatsComponent>();
            stats.stats.Add("Strength", VORKEngine::BuffSystem::ModifiedFloatStat(10.0F));
            stats.upgrades.emplace_back(strength);
        }
        Platform::FrameLoop::RunFrame(kStep);
        session = strength->GetSession();
    }
    ~UpgradeScene() {
        session.reset();
        Platform::RunState::Reset();
        Platform::Log::SetSink(previousSink);
    }
};

// One purchase: the payment, then every unit swaps the old level's modifier for the new one.
void BM_BuyUp(benchmark::State& state) {
    UpgradeScene scene;
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        if (scene.session->IsMax()) {
            state.PauseTiming();
            scene.session->SetLevel(0);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(scene.session->BuyUp());
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()));
    state.counters["units"] = kUnits;
}
BENCHMARK(BM_BuyUp);

}  // namespace
