#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "framework/presentation/AnimationEventTranslator.h"
#include "framework/presentation/Skin.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/DataAsset.h"
#include "platform/core/Random.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneObject.h"

using VORKEngine::Skin;

namespace {

constexpr float kFrameStep = 1.0F / 60.0F;
constexpr int64_t kSkins = 300;
// Each frame every unit asks for the next of these, so every request changes its state.
const std::array<std::string, 3> kRequests = {"Idle", "Move", "Attack"};

Platform::AnimatorController& UnitController() {
    auto& controller = Platform::DataAsset::CreateInstance<Platform::AnimatorController>();
    Platform::AnimatorLayer layer;
    layer.name = "Base";
    float length = 0.5F;
    for (const std::string& name : kRequests) {
        auto& clip = Platform::DataAsset::CreateInstance<Platform::AnimationClip>();
        clip.Name(name);
        clip.length = length;
        clip.loop = true;
        length += 0.25F;
        layer.states.push_back({name, &clip});
        layer.transitions.push_back({"", name, name, 0.1F});
    }
    controller.parameters.push_back({"Salt", Platform::AnimatorParameterType::Float});
    controller.layers.push_back(layer);
    return controller;
}

// A unit's model: an animator and an event relay, left inactive for whatever joins them.
Platform::SceneObject& MakeModel(Platform::AnimatorController& controller) {
    Platform::SceneObject& model = Platform::SceneObject::Create("Model");
    model.SetActive(false);
    model.AddComponent<VORKEngine::AnimationEventTranslator>();
    model.AddComponent<Platform::Animator>().Controller(&controller);
    return model;
}

// The skin is created once the model is whole.
Skin& MakeSkin(Platform::AnimatorController& controller) {
    Platform::SceneObject& model = MakeModel(controller);
    Skin& skin = model.AddComponent<Skin>();
    skin.animationEventTranslator = model.GetComponent<VORKEngine::AnimationEventTranslator>();
    skin.animator = model.GetComponent<Platform::Animator>();
    model.SetActive(true);
    return skin;
}

template <class Request>
void RunFrames(benchmark::State& state, Request request) {
    int64_t frame = 0;
    auto step = [&] {
        const std::string& name = kRequests[static_cast<size_t>(frame++ % 3)];
        for (int64_t i = 0; i < kSkins; ++i) {
            request(i, name);
        }
        Platform::FrameLoop::RunFrame(kFrameStep);
    };
    // Long enough for every state to have been entered and every list to have its size.
    for (int i = 0; i < 90; ++i) {
        step();
    }
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        step();
    }
    const double frames = static_cast<double>(state.iterations());
    Platform::Bench::ReportAllocations(state, allocations.Count(), frames, "allocs_per_frame");
    state.counters["skins"] = static_cast<double>(kSkins);
    state.counters["time_per_request"] =
        benchmark::Counter(frames * static_cast<double>(kSkins),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Every skin gets one request per frame, its speed fitted to a one-second duration; the
// trigger fires after the updates and the animator follows it in the next frame.
void BM_SkinsRequestingAnimations(benchmark::State& state) {
    Platform::RunState::Reset();
    Platform::AnimatorController& controller = UnitController();
    std::vector<Skin*> skins;
    for (int64_t i = 0; i < kSkins; ++i) {
        skins.push_back(&MakeSkin(controller));
    }
    RunFrames(state, [&](int64_t i, const std::string& name) {
        skins[static_cast<size_t>(i)]->PlayAnimation(name, 1.0F, 0);
    });
    Platform::RunState::Reset();
}
BENCHMARK(BM_SkinsRequestingAnimations);

// The baseline: the same animators told the same things directly, with no skin between.
void BM_AnimatorsToldDirectly(benchmark::State& state) {
    Platform::RunState::Reset();
    Platform::AnimatorController& controller = UnitController();
    std::vector<Platform::Animator*> animators;
    for (int64_t i = 0; i < kSkins; ++i) {
        Platform::SceneObject& model = MakeModel(controller);
        model.SetActive(true);
        animators.push_back(model.GetComponent<Platform::Animator>());
    }
    const std::vector<Platform::Ref<Platform::AnimationClip>>& clips =
        animators.front()->AnimationClips();
    RunFrames(state, [&](int64_t i, const std::string& name) {
        Platform::Animator& animator = *animators[static_cast<size_t>(i)];
        float length = 0;
        for (const Platform::Ref<Platform::AnimationClip>& clip : clips) {
            if (clip->Name() == name) {
                length = clip->length;
            }
        }
        animator.Speed(length / 1.0F);
        animator.SetFloat("Salt", Platform::Random::Value());
        animator.SetTrigger(name);
    });
    Platform::RunState::Reset();
}
BENCHMARK(BM_AnimatorsToldDirectly);

}  // namespace
