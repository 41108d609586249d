/*
 * Times one frame of a large fixed scene in three setups, so that subtracting one result from the
 * next separates simulation, batch gathering and real GL drawing. Each benchmark calls BuildSiege,
 * creates its renderer if it has one, and hands over to RunFrames for warm-up, timing and
 * counters. The scene lives in the global run state, not in a returned object: BuildSiege clears
 * that state before filling it, and RunFrames clears it again at the end. Every timed run
 * therefore needs its own BuildSiege call first.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/render/gl/VirtualDisplay.h"
#include "platform/render/gl/Window.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace {

using Platform::PrimitiveShape;
using Platform::SceneObject;
using Platform::Vec3;

// A fixed step, so the simulated motion per frame is the same however long a frame takes to run.
constexpr float kFrameStep = 1.0F / 60.0F;
constexpr int kUnits = 300;
constexpr int kMissiles = 500;
constexpr int kCastlePieces = 400;

// Flies in a loop above the field, so its trail is always full and changing.
class Flyer : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Flyer, ::Platform::SceneComponent)
    float phase = 0.0F;

protected:
    void Update() override {
        // Two radians per simulated second: a full loop takes about 3.14 s, or some 188 frames.
        phase += Platform::Time::DeltaTime() * 2.0F;
        // The handle index spreads the flyers over 17 lanes. With the 8 taken off below, the lane
        // offset runs from -8 to 8, so x stays within -18 to 18.
        const float across =
            static_cast<float>(GetTransform().GetSceneObject().Handle().index % 17);
        GetTransform().Position({std::cos(phase) * 10.0F + across - 8.0F,
                                 4.0F + std::sin(phase * 2.0F), std::sin(phase) * 12.0F + 10.0F});
    }
};

void Flyer::Describe(Platform::TypeBuilder<Flyer>& t) {
    t.Name("Bench.Flyer");
}

Platform::Material& MakeMaterial(Platform::Rgba color) {
    auto& material = Platform::DataAsset::CreateInstance<Platform::Material>();
    material.color = color;
    return material;
}

SceneObject& MakeShape(const char* name, PrimitiveShape shape, Platform::Material& material,
                       Vec3 position, Vec3 scale) {
    SceneObject& object = SceneObject::Create(name);
    object.GetTransform().Position(position);
    object.GetTransform().LocalScale(scale);
    object.AddComponent<Platform::MeshFilter>().primitive = shape;
    object.AddComponent<Platform::MeshRenderer>().SharedMaterial(material);
    return object;
}

// The full siege: 300 units of two parts, 500 missiles with trails and a castle of 400 pieces.
void BuildSiege() {
    // Clears whatever an earlier benchmark left, so the counts and timings belong to this scene
    // alone.
    Platform::RunState::Reset();
    SceneObject& camera = SceneObject::Create("Camera");
    camera.GetTransform().Position({0, 22, -30});
    camera.GetTransform().EulerAngles({32, 0, 0});
    camera.AddComponent<Platform::Camera>().isMain = true;
    SceneObject& sun = SceneObject::Create("Sun");
    sun.GetTransform().EulerAngles({50, -30, 0});
    sun.AddComponent<Platform::Light>();

    // Six materials serve the whole scene; shapes share them rather than each getting its own.
    Platform::Material& grass = MakeMaterial({0.4F, 0.6F, 0.3F, 1});
    Platform::Material& team = MakeMaterial({0.25F, 0.45F, 0.8F, 1});
    Platform::Material& skin = MakeMaterial({0.9F, 0.72F, 0.56F, 1});
    Platform::Material& wood = MakeMaterial({0.55F, 0.35F, 0.2F, 1});
    Platform::Material& stone = MakeMaterial({0.72F, 0.7F, 0.65F, 1});
    Platform::Material& darkStone = MakeMaterial({0.56F, 0.53F, 0.48F, 1});
    MakeShape("Ground", PrimitiveShape::Plane, grass, {0, 0, 10}, {40, 1, 70});

    for (int i = 0; i < kUnits; ++i) {
        // Twenty units to a row, by integer division: unit 45 is column 5, row 2, and stands at x
        // = -5, z = -13.
        const Vec3 at{static_cast<float>(i % 20) - 10.0F, 0, static_cast<float>(i / 20) - 15.0F};
        MakeShape("Unit", PrimitiveShape::Capsule, team, at + Vec3{0, 0.9F, 0}, {0.7F, 0.9F, 0.7F});
        MakeShape("Head", PrimitiveShape::Sphere, skin, at + Vec3{0, 1.95F, 0}, {0.5F, 0.5F, 0.5F});
    }
    for (int i = 0; i < kMissiles; ++i) {
        // The position left at the origin is a placeholder; Flyer's Update overwrites it.
        SceneObject& missile =
            MakeShape("Missile", PrimitiveShape::Cone, wood, {}, {0.1F, 0.4F, 0.1F});
        // Staggered starts keep the missiles apart: the last one begins at 499 * 0.037 = 18.5
        // radians, almost three loops ahead of the first.
        missile.AddComponent<Flyer>().phase = static_cast<float>(i) * 0.037F;
        missile.AddComponent<Platform::TrailRenderer>();
    }
    for (int i = 0; i < kCastlePieces; ++i) {
        // Two walls of 20 columns by 10 rows, 8 units apart in depth. Piece 237 is column 17, row
        // 1, side 1, so it sits at x = 5.6, y = 0.9, z = 36, and takes the lighter stone because 1
        // + 17 is even.
        const int column = i % 20;
        const int row = (i / 20) % 10;
        const int side = i / 200;
        MakeShape("Piece", PrimitiveShape::Box, (row + column) % 2 == 0 ? stone : darkStone,
                  {static_cast<float>(column) * 0.8F - 8.0F, static_cast<float>(row) * 0.6F + 0.3F,
                   28.0F + static_cast<float>(side) * 8.0F},
                  {0.78F, 0.58F, 1.0F});
    }
}

void RunFrames(Platform::Renderer* renderer, benchmark::State& state,
               const Platform::GlBackend* gl) {
    // Until every start has run and every buffer has reached its size.
    for (int i = 0; i < 90; ++i) {
        Platform::FrameLoop::RunFrame(kFrameStep);
    }
    if (gl != nullptr) {
        // Drains the warm-up's drawing, so that the first timed frame does not pay for it.
        gl->WaitUntilDrawn();
    }
    // Opened only after the warm-up, so allocations made while buffers grow are not counted.
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        Platform::FrameLoop::RunFrame(kFrameStep);
        if (gl != nullptr) {
            gl->WaitUntilDrawn();
        }
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()), "allocs_per_frame");
    if (renderer != nullptr) {
        // These counts describe the last frame only, not an average. They are read before the
        // reset below, while the scene is still there.
        const Platform::RenderStats& stats = renderer->LastFrame();
        state.counters["draw_calls"] = stats.drawCalls;
        state.counters["instances"] = stats.instances;
        state.counters["shadow_instances"] = stats.shadowInstances;
        state.counters["trail_vertices"] = stats.trailVertices;
    }
    Platform::RunState::Reset();
}

// The simulation alone, with nothing gathered or drawn: the base the others add to.
void BM_SiegeFrame_NoRenderer(benchmark::State& state) {
    BuildSiege();
    RunFrames(nullptr, state, nullptr);
}
BENCHMARK(BM_SiegeFrame_NoRenderer)->Unit(benchmark::kMillisecond);

// Headless: frames are gathered into batches and dropped.
void BM_SiegeFrame_NullRenderer(benchmark::State& state) {
    BuildSiege();
    Platform::Renderer renderer(std::make_unique<Platform::NullBackend>());
    RunFrames(&renderer, state, nullptr);
}
BENCHMARK(BM_SiegeFrame_NullRenderer)->Unit(benchmark::kMillisecond);

// Drawn with GL into a 540 x 960 image, waiting for each frame to finish; under a virtual
// display when there is no real one.
void BM_SiegeFrame_GlRenderer(benchmark::State& state) {
    std::string error;
    std::unique_ptr<Platform::VirtualDisplay> display;
    // Each step below runs only if the one before it succeeded, so error still holds the first
    // failure's message when the backend turns out null.
    if (!Platform::Window::DisplayNamed()) {
        display = Platform::VirtualDisplay::Start(error);
    }
    Platform::WindowSettings settings;
    settings.hidden = true;
    std::unique_ptr<Platform::Window> window =
        error.empty() ? Platform::Window::Open(settings, error) : nullptr;
    std::unique_ptr<Platform::GlBackend> backend =
        window ? Platform::GlBackend::Offscreen(*window, {540, 960, 1.0F}, error) : nullptr;
    // Leaves before BuildSiege, so there is no scene to clear on this path.
    if (!backend) {
        state.SkipWithError(("no GL: " + error).c_str());
        return;
    }
    // Taken before the move, which empties backend. Moving a unique_ptr leaves the object where it
    // is, so gl stays usable while the renderer holds it. Locals are destroyed in reverse order,
    // so the renderer goes before the window and the window before the display; keep the
    // declarations in this order.
    const Platform::GlBackend* gl = backend.get();
    BuildSiege();
    Platform::Renderer renderer(std::move(backend));
    RunFrames(&renderer, state, gl);
}
// Wall time, because time spent waiting for drawing to finish may not show up as this process's
// CPU time.
BENCHMARK(BM_SiegeFrame_GlRenderer)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
