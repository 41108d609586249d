#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "framework/core/Pool.h"
#include "framework/core/PoolObjectHalper.h"
#include "framework/presentation/SpecialEffect.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/DataAsset.h"
#include "platform/math/Quat.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/scenarios/AuthoredField.h"

using VORKEngine::SpecialEffect;
using VORKEngine::PoolSystem::Pool;
using VORKEngine::PoolSystem::PoolObjectHalper;

namespace {

constexpr float FRAME_STEP = 1.0F / 60.0F;
constexpr int EFFECTS = 200;
constexpr float LIFE = 0.5F;
constexpr float DECAY = 0.5F;
// Effects shown a frame while warming up.
constexpr int SHOWN_PER_FRAME = 4;

Platform::AnimationClip& ScaleClip(const std::string& name, const std::string& path,
                                   std::vector<Platform::Keyframe> keys) {
    auto& clip = Platform::DataAsset::CreateInstance<Platform::AnimationClip>();
    clip.Name(name);
    clip.length = keys.back().time > 0 ? keys.back().time : 0.1F;
    Platform::AnimationTrack track;
    track.path = path;
    track.property = Platform::AnimatedProperty::LocalScale;
    for (int axis = 0; axis < 3; ++axis) {
        track.curves.push_back({keys});
    }
    clip.tracks.push_back(track);
    return clip;
}

// As the authored effects have it: the core grows at birth, the body shrinks away at death.
Platform::AnimatorController& EffectController() {
    auto& controller = Platform::DataAsset::CreateInstance<Platform::AnimatorController>();
    Platform::AnimatorLayer appear;
    appear.name = "Appear";
    appear.states.push_back({"Born", &ScaleClip("Born", "Body/Core", {{0, 1}})});
    appear.states.push_back(
        {"Birth", &ScaleClip("Birth", "Body/Core", {{0, 0}, {0.2F, 1.2F}, {0.35F, 1}})});
    appear.transitions.push_back({"", "Birth", "Birth"});
    Platform::AnimatorLayer vanish;
    vanish.name = "Vanish";
    vanish.states.push_back({"Alive", &ScaleClip("Alive", "Body", {{0, 1}})});
    vanish.states.push_back({"Death", &ScaleClip("Death", "Body", {{0, 1}, {DECAY, 0}})});
    vanish.transitions.push_back({"", "Death", "Death"});
    controller.layers = {appear, vanish};
    return controller;
}

// An effect object with a body and a core, left inactive for whatever joins it.
Platform::SceneObject& MakeModel(Platform::AnimatorController& controller) {
    Platform::SceneObject& model = Platform::SceneObject::Create("Effect");
    model.SetActive(false);
    Platform::SceneObject& body = Platform::SceneObject::Create("Body");
    body.GetTransform().SetParent(&model.GetTransform(), false);
    Platform::SceneObject& core = Platform::SceneObject::Create("Core");
    core.GetTransform().SetParent(&body.GetTransform(), false);
    model.AddComponent<Platform::Animator>().Controller(&controller);
    return model;
}

// Shows a few effects a frame until births, lives and deaths are spread out and every effect
// has gone round twice; then measures frames that show every effect waiting to be shown.
template <class Step>
void RunFrames(benchmark::State& state, Step step) {
    for (int frame = 0; frame < 180; ++frame) {
        step(SHOWN_PER_FRAME);
    }
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        step(EFFECTS);
    }
    const double frames = static_cast<double>(state.iterations());
    Platform::Bench::ReportAllocations(state, allocations.Count(), frames, "allocs_per_frame");
    state.counters["effects"] = EFFECTS;
    state.counters["time_per_effect"] = benchmark::Counter(
        frames * EFFECTS, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// 200 pooled effects, each taken out, shown for half a second, dying for half a second and
// put back by itself, then taken and shown again: every frame runs their timers, animators and
// fixed rotations, and some of them are born, die and go round their pool.
void BM_PooledEffectsThroughTheirLives(benchmark::State& state) {
    Platform::RunState::Reset();
    Platform::AnimatorController& controller = EffectController();
    Pool& pool = Platform::SceneObject::Create("Effects").AddComponent<Pool>();
    for (int i = 0; i < EFFECTS; ++i) {
        Platform::SceneObject& model = MakeModel(controller);
        auto& halper = model.AddComponent<PoolObjectHalper>();
        Tests::Scenarios::WriteAuthoredField(halper, "poolName", std::string("Effects"));
        Tests::Scenarios::WriteAuthoredField(halper, "isInPool", true);
        auto& effect = model.AddComponent<SpecialEffect>();
        effect.animator = model.GetComponent<Platform::Animator>();
        effect.decayDuration = DECAY;
        effect.stopAction = SpecialEffect::StopActionMode::PutToPool;
        model.SetActive(true);
    }
    // The first frame puts every effect in the pool.
    Platform::FrameLoop::RunFrame(FRAME_STEP);

    auto step = [&](int perFrame) {
        SpecialEffect* effect = nullptr;
        for (int i = 0; i < perFrame && pool.TryTakeObject(effect); ++i) {
            effect->Show(LIFE);
        }
        Platform::FrameLoop::RunFrame(FRAME_STEP);
    };
    RunFrames(state, step);
    Platform::RunState::Reset();
}
BENCHMARK(BM_PooledEffectsThroughTheirLives);

// The baseline: the same animators told the same things on the same schedule by a plain
// countdown per effect, which switches the object off and on again in place of the pool.
void BM_SameAnimatorsOnAPlainCountdown(benchmark::State& state) {
    Platform::RunState::Reset();
    Platform::AnimatorController& controller = EffectController();
    struct Plain {
        Platform::SceneObject* object;
        Platform::Animator* animator;
        float left;
        bool dying;
        bool shown;
    };
    std::vector<Plain> effects;
    for (int i = 0; i < EFFECTS; ++i) {
        Platform::SceneObject& model = MakeModel(controller);
        effects.push_back({&model, model.GetComponent<Platform::Animator>(), 0, false, false});
    }
    const std::string birth = "Birth";
    const std::string death = "Death";
    size_t next = 0;

    auto step = [&](int perFrame) {
        for (int i = 0; i < perFrame; ++i) {
            Plain* waiting = nullptr;
            for (size_t n = 0; n < effects.size() && waiting == nullptr; ++n) {
                Plain& candidate = effects[(next + n) % effects.size()];
                if (!candidate.shown) {
                    waiting = &candidate;
                    next = (next + n + 1) % effects.size();
                }
            }
            if (waiting == nullptr) {
                break;
            }
            waiting->object->SetActive(true);
            waiting->animator->SetTrigger(birth);
            *waiting = {waiting->object, waiting->animator, LIFE, false, true};
        }
        for (Plain& effect : effects) {
            if (!effect.shown) {
                continue;
            }
            effect.left -= FRAME_STEP;
            if (effect.left > 0) {
                continue;
            }
            if (!effect.dying) {
                effect.dying = true;
                effect.left = DECAY;
                effect.animator->SetTrigger(death);
            } else {
                effect.shown = false;
                effect.object->SetActive(false);
            }
        }
        for (Plain& effect : effects) {
            if (effect.shown) {
                effect.object->GetTransform().Rotation(Platform::Quat::Identity());
            }
        }
        Platform::FrameLoop::RunFrame(FRAME_STEP);
    };
    RunFrames(state, step);
    Platform::RunState::Reset();
}
BENCHMARK(BM_SameAnimatorsOnAPlainCountdown);

}  // namespace
