#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "framework/presentation/sound/AudioSystemExtensions.h"
#include "framework/presentation/sound/GameSound.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/DataAsset.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneObject.h"

using VORKEngine::GameSound;
using VORKEngine::Extensions::AudioSystemExtensions;

namespace {

constexpr float kFrameStep = 1.0F / 60.0F;
// Sources in the scene, whether they ask or not: the output mixes the same in every case.
constexpr int32_t kSources = 20;

enum class Cooldown : int64_t {
    // Runs out every frame: each frame's burst of requests is one play.
    OneFrame,
    // The authored default, 0.3 s: one play every 18 frames.
    Default,
    // None: every request plays.
    None,
};

float Seconds(Cooldown cooldown) {
    switch (cooldown) {
        case Cooldown::OneFrame:
            return kFrameStep;
        case Cooldown::Default:
            return 0.3F;
        case Cooldown::None:
            return 0.0F;
    }
    return 0.0F;
}

// A frame in which the first `requests` sources (rammers at the door) ask for the same hit sound
// once each. Plays are counted by their trace: each play gives its source a fresh random pitch.
void BM_FrameWithSoundRequests(benchmark::State& state) {
    const auto requests = static_cast<int32_t>(state.range(0));
    const auto cooldown = static_cast<Cooldown>(state.range(1));
    Platform::RunState::Reset();
    Platform::Audio::Initialize(Platform::AudioMode::Null());
    auto& sound = Platform::DataAsset::CreateInstance<GameSound>();
    sound.cooldown = Seconds(cooldown);
    sound.clipVariants.emplace_back(
        &Platform::AudioClip::Create("hit", std::vector<int16_t>(1100, 1000), 1, 22050));
    std::vector<Platform::AudioSource*> sources;
    for (int32_t i = 0; i < kSources; ++i) {
        sources.push_back(&Platform::SceneObject::Create("Rammer " + std::to_string(i))
                               .AddComponent<Platform::AudioSource>());
    }
    auto frame = [&] {
        int64_t plays = 0;
        for (int32_t i = 0; i < requests; ++i) {
            Platform::AudioSource* source = sources[static_cast<size_t>(i)];
            const float pitch = source->Pitch();
            AudioSystemExtensions::PlaySound(source, sound);
            plays += source->Pitch() != pitch ? 1 : 0;
        }
        Platform::FrameLoop::RunFrame(kFrameStep);
        return plays;
    };
    for (int i = 0; i < 60; ++i) {
        frame();
    }

    int64_t plays = 0;
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        plays += frame();
    }
    const double frames = static_cast<double>(state.iterations());
    Platform::Bench::ReportAllocations(state, allocations.Count(), frames, "allocs_per_frame");
    state.counters["requests_per_frame"] = static_cast<double>(requests);
    state.counters["plays_per_frame"] = static_cast<double>(plays) / frames;
    Platform::RunState::Reset();
    Platform::Audio::Shutdown();
}
BENCHMARK(BM_FrameWithSoundRequests)
    ->ArgNames({"requests", "cooldown"})
    ->Args({20, static_cast<int64_t>(Cooldown::OneFrame)})
    ->Args({20, static_cast<int64_t>(Cooldown::Default)})
    ->Args({20, static_cast<int64_t>(Cooldown::None)})
    ->Args({1, static_cast<int64_t>(Cooldown::None)})
    ->Args({0, static_cast<int64_t>(Cooldown::None)});

}  // namespace
