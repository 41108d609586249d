#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>

#include "app/HeadlessRun.h"
#include "bench/MenuStart.h"
#include "app/Setup.h"
#include "bench/support/AllocationCounter.h"
#include "framework/units/HealthComponent.h"
#include "game/army/RamWeapon.h"
#include "game/castle/Castle.h"
#include "game/castle/CastleDestroyer.h"
#include "game/castle/Door.h"
#include "game/locations/LocationManager.h"
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/content/Instantiate.h"
#include "platform/core/Random.h"
#include "platform/scene/HeadlessDriver.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "tests/support/content/FindObject.h"

namespace {

// The siege's last two seconds: a ram blow every frame takes the castle from full health to
// its death, then the debris flies and settles for three more seconds.
constexpr int kBlowFrames = 120;
constexpr int kSettleFrames = 180;

// The first castle, as a location places it, and a ram to strike it with.
struct CastleScene {
    Platform::HeadlessDriver driver;
    Platform::SceneObject* ram = nullptr;
    VORKEngine::HealthComponent* health = nullptr;
    CastleDestroyer* destroyer = nullptr;
    Door* door = nullptr;

    CastleScene() {
        Platform::RunState::Reset();
        Platform::Random::Seed(1);
        App::RegisterAllTypes();
        Platform::Audio::Initialize(Platform::AudioMode::Null());
        Platform::Content::SetRoot(SIEGE_CONTENT_DIR);
        Platform::SceneObject& castle =
            Platform::Instantiate(Platform::Content::LoadTemplate("templates/castles/Castle1"));
        health = castle.GetComponent<VORKEngine::HealthComponent>();
        destroyer = castle.GetComponent<CastleDestroyer>();
        door = castle.GetComponent<Castle>()->door.Get();
        ram = &Platform::SceneObject::Create("Ram");
        ram->AddComponent<RamWeapon>();
        driver.RunFrames(10);
    }
    ~CastleScene() {
        Platform::RunState::Reset();
        Platform::Audio::Shutdown();
    }
    CastleScene(const CastleScene&) = delete;
    CastleScene& operator=(const CastleScene&) = delete;

    void Frame(int frame) {
        // The last blow takes what is left, whatever the rounding of the others left over.
        if (frame < kBlowFrames - 1) {
            health->GiveDamage(ram, health->hpMax / kBlowFrames);
        } else if (frame == kBlowFrames - 1) {
            health->GiveDamage(ram, health->HP());
        }
        driver.RunFrame();
    }
};

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// One whole collapse per iteration, frame by frame (game logic and physics, nothing drawn):
// the mean and the worst frame, and allocations per frame while the pieces die and once all
// are down and flying.
void BM_Castle1Collapse(benchmark::State& state) {
    double worst = 0;
    double dyingMs = 0;
    double settlingMs = 0;
    uint64_t dyingAllocations = 0;
    uint64_t settlingAllocations = 0;
    int alive = 0;
    int released = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            CastleScene scene;
            state.ResumeTiming();
            for (int frame = 0; frame < kBlowFrames + kSettleFrames; ++frame) {
                const bool dying = frame < kBlowFrames;
                const Platform::Bench::AllocationScope allocations;
                const auto start = std::chrono::steady_clock::now();
                scene.Frame(frame);
                const double ms = Milliseconds(std::chrono::steady_clock::now() - start);
                worst = std::max(worst, ms);
                (dying ? dyingMs : settlingMs) += ms;
                (dying ? dyingAllocations : settlingAllocations) += allocations.Count();
            }
            state.PauseTiming();
            alive = scene.destroyer->AliveParticlesCount();
            released = scene.door->SteckIndex();
        }
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["dying_ms_per_frame"] = dyingMs / runs / kBlowFrames;
    state.counters["settling_ms_per_frame"] = settlingMs / runs / kSettleFrames;
    state.counters["worst_frame_ms"] = worst;
    state.counters["dying_allocs_per_frame"] =
        static_cast<double>(dyingAllocations) / runs / kBlowFrames;
    state.counters["settling_allocs_per_frame"] =
        static_cast<double>(settlingAllocations) / runs / kSettleFrames;
    state.counters["alive_after"] = alive;
    state.counters["planks_released"] = released;
}
BENCHMARK(BM_Castle1Collapse)->Unit(benchmark::kMillisecond)->Iterations(5);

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
    std::unique_ptr<App::HeadlessRun> run = Bench::StartAtTheFirstLocation();
    if (!run) {
        return nullptr;
    }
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
    double slowest = 0;
    int64_t allocatingFrames = 0;
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        const uint64_t before = Platform::Bench::AllocationCounter::Count();
        const auto start = std::chrono::steady_clock::now();
        run->RunFrame();
        slowest = std::max(slowest, Milliseconds(std::chrono::steady_clock::now() - start));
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
