#include "app/HeadlessRun.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>

#include "app/MainScene.h"
#include "platform/content/Content.h"
#include "platform/core/Errors.h"
#include "platform/journal/RunJournal.h"
#include "platform/render/NullBackend.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/RunState.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace App {
namespace {

constexpr const char* kMainScene = "scenes/Main";

struct Counts {
    size_t objects = 0;
    size_t components = 0;
};

void CountTree(const Platform::SceneObject& object, Counts& counts) {
    ++counts.objects;
    counts.components += object.ComponentCount();
    const Platform::Transform& t = object.GetTransform();
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        CountTree(t.GetChild(i).GetSceneObject(), counts);
    }
}

Counts CountScene(const Platform::Scene& scene) {
    Counts counts;
    for (size_t i = 0; i < scene.RootCount(); ++i) {
        CountTree(scene.RootAt(i), counts);
    }
    return counts;
}

}  // namespace

std::unique_ptr<HeadlessRun> HeadlessRun::Start(const Options& options) {
    std::unique_ptr<RunInput> input = ReadRunInput(options);
    if (!input) {
        return nullptr;
    }
    Options seeded = options;
    seeded.seed = input->Seed();
    Platform::Scene* scene = LoadMainScene(seeded, false);
    if (scene == nullptr) {
        return nullptr;
    }
    input->Start();
    return std::unique_ptr<HeadlessRun>(new HeadlessRun(*scene, std::move(input), options.seconds));
}

HeadlessRun::HeadlessRun(Platform::Scene& scene, std::unique_ptr<RunInput> input, float seconds)
    : scene_(scene),
      renderer_(std::make_unique<Platform::NullBackend>(), Platform::FrameGathering::RunStateOnly),
      input_(std::move(input)),
      frames_(input_->Frames().value_or(driver_.FramesFor(seconds))) {}

HeadlessRun::~HeadlessRun() {
    // The recorder leaves the run's clicks before the reset ends them.
    input_.reset();
    Platform::RunState::Reset();
}

void HeadlessRun::RunFrame() {
    input_->BeforeFrame();
    renderer_.EnsureAttached();
    driver_.RunFrame();
}

int RunHeadless(const Options& options) {
    const std::unique_ptr<HeadlessRun> run = HeadlessRun::Start(options);
    if (!run) {
        return 1;
    }
    const Platform::Scene& scene = run->Scene();
    const Counts loaded = CountScene(scene);
    std::printf("Loaded scene '%s' from %s: %zu objects, %zu components (seed %llu)\n",
                scene.Name().c_str(), Platform::Content::FilePath(kMainScene).c_str(),
                loaded.objects, loaded.components, static_cast<unsigned long long>(run->Seed()));

    const int32_t frames = run->Frames();
    const int32_t framesPerSecond = run->Driver().FramesFor(1.0F);
    int physicsSteps = 0;
    const auto started = std::chrono::steady_clock::now();
    try {
        for (int32_t frame = 1; frame <= frames; ++frame) {
            run->RunFrame();
            physicsSteps += Platform::FrameLoop::PhysicsStepsLastFrame();
            if (frame % framesPerSecond == 0 || frame == frames) {
                std::printf("t=%6.2f s  frame %6d  objects %5zu  physics steps %6d\n",
                            Platform::Time::Now(), Platform::Time::FrameCount(),
                            Platform::Lifecycle::LiveObjectCount(), physicsSteps);
            }
        }
        run->Finish();
    } catch (const Platform::Error& e) {
        std::fprintf(stderr, "siege: %s\n", e.what());
        return 1;
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    std::printf(
        "Ran %.2f simulated seconds in %d frames, %.3f s of wall time, journal hash "
        "%016" PRIx64 "\n",
        Platform::Time::Now(), Platform::Time::FrameCount(), spent.count(),
        Platform::RunJournal::Hash());
    return 0;
}

}  // namespace App
