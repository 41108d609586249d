#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "platform/animation/Animator.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace {

constexpr float kFrameStep = 1.0F / 60.0F;
constexpr int kTracks = 10;

// Hears the clip's events, as a unit's event relay would.
class StepReceiver : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(StepReceiver, ::Platform::SceneComponent)
    void Step(const std::string&) { ++heard; }
    // Every receiver's events, to show the benchmark fires them.
    static inline int64_t heard = 0;
};

void StepReceiver::Describe(Platform::TypeBuilder<StepReceiver>& t) {
    t.Name("Bench.StepReceiver").Method<&StepReceiver::Step>("Step");
}

// A looping second: every track swings one part's local position through three keys.
Platform::AnimationClip& WalkClip() {
    auto& clip = Platform::DataAsset::CreateInstance<Platform::AnimationClip>();
    clip.Name("Walk");
    clip.loop = true;
    for (int i = 0; i < kTracks; ++i) {
        Platform::AnimationCurve swing;
        swing.keys = {{0, 0, 0, 1}, {0.5F, 1, 0, 0}, {1, 0, -1, 0}};
        clip.tracks.push_back({"Part" + std::to_string(i),
                               Platform::AnimatedProperty::LocalPosition,
                               {swing, swing, swing}});
    }
    clip.events = {{0.25F, "Step", "left"}, {0.75F, "Step", "right"}};
    return clip;
}

Platform::AnimatorController& WalkController() {
    auto& controller = Platform::DataAsset::CreateInstance<Platform::AnimatorController>();
    Platform::AnimatorLayer layer;
    layer.name = "Base";
    layer.states.push_back({"Walk", &WalkClip()});
    controller.layers.push_back(layer);
    return controller;
}

void Populate(int64_t count, Platform::AnimatorController& controller) {
    for (int64_t a = 0; a < count; ++a) {
        Platform::SceneObject& unit = Platform::SceneObject::Create("Unit");
        for (int i = 0; i < kTracks; ++i) {
            Platform::SceneObject& part = Platform::SceneObject::Create("Part" + std::to_string(i));
            part.GetTransform().SetParent(&unit.GetTransform(), false);
        }
        unit.AddComponent<StepReceiver>();
        unit.AddComponent<Platform::Animator>().Controller(&controller);
    }
}

// Every animator plays a clip of 10 tracks and 2 events; the frame's cost is nearly all theirs.
void BM_AnimatorsPlayingClips(benchmark::State& state) {
    const int64_t animators = state.range(0);
    Platform::RunState::Reset();
    Populate(animators, WalkController());
    // Past a whole play, so every event has fired and every list has its steady size.
    for (int i = 0; i < 90; ++i) {
        Platform::FrameLoop::RunFrame(kFrameStep);
    }

    const int64_t heardBefore = StepReceiver::heard;
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        Platform::FrameLoop::RunFrame(kFrameStep);
    }
    const double frames = static_cast<double>(state.iterations());
    Platform::Bench::ReportAllocations(state, allocations.Count(), frames, "allocs_per_frame");
    state.counters["animators"] = static_cast<double>(animators);
    state.counters["events_per_frame"] =
        static_cast<double>(StepReceiver::heard - heardBefore) / frames;
    // An inverted rate: CPU time over the animator steps run, printed as seconds per animator.
    state.counters["time_per_animator"] =
        benchmark::Counter(frames * static_cast<double>(animators),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Platform::RunState::Reset();
}
BENCHMARK(BM_AnimatorsPlayingClips)->Arg(300);

}  // namespace
