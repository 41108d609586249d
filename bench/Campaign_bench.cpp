#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/Autoplay.h"
#include "app/CampaignLog.h"
#include "app/HeadlessRun.h"
#include "app/SceneComponents.h"
#include "app/Setup.h"
#include "bench/support/AllocationCounter.h"
#include "game/locations/Location.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Time.h"

namespace {

// `siege --headless` on the shipped campaign, in this process: the run, its autoplay and its
// log, frame by frame, as App::RunHeadless plays them (without printing).
class Campaign {
public:
    Campaign() : run_(Start()) {
        if (run_) {
            autoplay_ = std::make_unique<App::Autoplay>(run_->Scene());
            log_ = std::make_unique<App::CampaignLog>(run_->Scene());
            locations_ =
                static_cast<int32_t>(App::ComponentsInScene<Location>(run_->Scene()).size());
        }
    }

    bool Loaded() const { return run_ != nullptr && locations_ > 0; }
    int32_t Locations() const { return locations_; }
    int32_t Won() const { return log_->Won(); }
    const App::CampaignLog& Log() const { return *log_; }

    void Frame(bool buying = true) {
        if (buying) {
            autoplay_->BeforeFrame();
        }
        run_->RunFrame();
        log_->AfterFrame();
        static_cast<void>(log_->TakeFinished());
    }
    // Plays on until `won` locations are won.
    void PlayTo(int32_t won) {
        while (log_->Won() < won) {
            Frame();
        }
    }

private:
    static std::unique_ptr<App::HeadlessRun> Start() {
        App::RegisterAllTypes();
        App::Options options;
        options.seconds = App::kMaxRunSeconds;
        return App::HeadlessRun::Start(options);
    }

    std::unique_ptr<App::HeadlessRun> run_;
    std::unique_ptr<App::Autoplay> autoplay_;
    std::unique_ptr<App::CampaignLog> log_;
    int32_t locations_ = 0;
};

bool Ready(const Campaign& campaign, benchmark::State& state) {
    if (!campaign.Loaded()) {
        state.SkipWithError("the main scene has no campaign");
    }
    return campaign.Loaded();
}

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// The whole campaign once, every location won: simulated seconds per second of wall time.
void BM_CampaignRealTimeFactor(benchmark::State& state) {
    Campaign campaign;
    if (!Ready(campaign, state)) {
        return;
    }
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        campaign.PlayTo(campaign.Locations());
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
        state.counters["game_seconds"] = Platform::Time::Now();
        state.counters["realtime_factor"] = Platform::Time::Now() / wall.count();
    }
}
BENCHMARK(BM_CampaignRealTimeFactor)->Unit(benchmark::kSecond)->Iterations(1);

// A frame of the last location's siege with the army the campaign has bought by then, in the
// middle of the siege: what a frame costs and whether it allocates once nothing more is bought.
// Pieces of the castle still fall in these frames.
void BM_CampaignLastSiegeFrame(benchmark::State& state) {
    Campaign campaign;
    if (!Ready(campaign, state)) {
        return;
    }
    // Once round the campaign, so that every sound has played and every list has grown as far
    // as a siege takes it, and on to the last location again.
    campaign.PlayTo(2 * campaign.Locations() - 1);
    // Into its siege, far enough for the army to stand at the castle.
    const float from = Platform::Time::Now();
    while (Platform::Time::Now() - from < 20.0F) {
        campaign.Frame();
    }
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        campaign.Frame(false);
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()), "allocs_per_frame");
    state.counters["army"] = static_cast<double>(campaign.Log().Army());
    state.counters["castle_percent"] =
        campaign.Log().Current() != nullptr ? campaign.Log().Current()->castlePercent : 0.0;
}
BENCHMARK(BM_CampaignLastSiegeFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// `siege --headless --locations 100`: resident memory once 10 locations are won and once 100
// are, and the growth between them.
void BM_CampaignMemory(benchmark::State& state) {
    Campaign campaign;
    if (!Ready(campaign, state)) {
        return;
    }
    for (auto _ : state) {
        campaign.PlayTo(10);
        const double after10 = ResidentMegabytes();
        state.counters["objects_after_10"] =
            static_cast<double>(Platform::Lifecycle::LiveObjectCount());
        state.counters["army_after_10"] = static_cast<double>(campaign.Log().Army());
        campaign.PlayTo(100);
        const double after100 = ResidentMegabytes();
        state.counters["rss_after_10_MB"] = after10;
        state.counters["rss_after_100_MB"] = after100;
        state.counters["growth_percent"] = (after100 - after10) / after10 * 100.0;
        // What the army bought in between brings objects of its own.
        state.counters["objects_after_100"] =
            static_cast<double>(Platform::Lifecycle::LiveObjectCount());
        state.counters["army_after_100"] = static_cast<double>(campaign.Log().Army());
        state.counters["game_seconds"] = Platform::Time::Now();
    }
}
BENCHMARK(BM_CampaignMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
