/*
 * Checks when the renderer draws, what it counts and how it survives a platform reset, without a
 * real graphics device. A recording backend and overlay append text to one shared list as frames
 * run, and the tests compare that list with the expected sequence. Constructing a renderer is
 * enough to hook it into the frame; the tests never call a draw themselves. The last test compares
 * live object counts between two ways of gathering.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/content/Content.h"
#include "platform/core/ObjectHandle.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullBackend.h"
#include "platform/render/Renderer.h"
#include "platform/scene/RunState.h"
#include "tests/platform/render/RenderScene.h"
#include "tests/support/World.h"

namespace {

// One list serves backend and overlays alike, so it also shows their order relative to each other.
// Being static it outlives a test, hence the clearing in SetUp.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Records what it is asked to draw.
class RecordingBackend final : public Platform::RenderBackend {
public:
    Platform::RenderViewport Viewport() const override { return {320, 480, 2.0F}; }
    void Draw(const Platform::RenderFrame& frame) override {
        Calls().push_back("scene " + std::to_string(frame.DrawCalls()));
    }
    bool DrawsPixels() const override { return true; }
};

class RecordingOverlay final : public Platform::RenderOverlay {
public:
    void Draw(const Platform::RenderViewport& viewport) override {
        Calls().push_back("overlay " + std::to_string(viewport.width) + "x" +
                          std::to_string(viewport.height));
    }
};

class Rendering : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Calls().clear();
        RenderTests::MakeCamera({0, 5, -10}, {0, 0, 0});
        RenderTests::MakeShape(Platform::PrimitiveShape::Box, {}, box);
    }

    // Initialised while the fixture is constructed, before SetUp runs, so the material exists when
    // SetUp gives it to the shape.
    Platform::Material& box = RenderTests::MakeMaterial(Platform::Rgba::Red());
};

TEST_F(Rendering, DrawsEachFrameThenItsOverlaysInOrder) {
    Platform::Renderer renderer(std::make_unique<RecordingBackend>());
    RecordingOverlay first;
    RecordingOverlay second;
    renderer.AddOverlay(first);
    renderer.AddOverlay(second);
    Frame();
    renderer.RemoveOverlay(second);
    Frame();
    // The first frame leaves three entries, and the second leaves two because one overlay has been
    // removed.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"scene 1", "overlay 320x480", "overlay 320x480",
                                                 "scene 1", "overlay 320x480"}));
    // Still 1 after two frames: the statistics describe the latest frame and are not a running
    // total.
    EXPECT_EQ(renderer.LastFrame().drawCalls, 1U);
    EXPECT_EQ(renderer.LastFrame().instances, 1U);
}

TEST_F(Rendering, NullBackendGathersButRunsNoOverlay) {
    Platform::Renderer renderer(std::make_unique<Platform::NullBackend>());
    RecordingOverlay overlay;
    renderer.AddOverlay(overlay);
    Frames(2);
    EXPECT_TRUE(Calls().empty());
    // The box is counted although nothing is drawn, so gathering does not depend on the backend.
    EXPECT_EQ(renderer.LastFrame().drawCalls, 1U);
}

TEST_F(Rendering, ComesBackAfterThePlatformIsReset) {
    Platform::Renderer renderer(std::make_unique<RecordingBackend>());
    renderer.EnsureAttached();  // attached already: stays attached once
    Frame();
    ASSERT_EQ(Calls().size(), 1U);

    Platform::RunState::Reset();
    Frame();
    EXPECT_EQ(Calls().size(), 1U) << "a reset drops every hook";

    renderer.EnsureAttached();
    // A repeated call must not add a second hook, which would record the next frame twice.
    renderer.EnsureAttached();
    Frame();
    // Drawn once: the scene went with the reset, so nothing is in it.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"scene 1", "scene 0"}));
}

// Frames no one sees: nothing is gathered or drawn, yet the run makes the same objects as one
// that gathers every frame, with renderers the camera cannot see, and again once the content
// that held the shared meshes and material is dropped under the running scene.
TEST_F(Rendering, GatheringOnlyTheRunStateMakesWhatFullGatheringMakes) {
    // Index 0 holds the full run and index 1 the run-state-only one. Each takes four samples:
    // before the first frame, after it, after the content reset and after the second frame.
    std::vector<size_t> liveObjects[2];
    for (const auto gathering :
         {Platform::FrameGathering::Full, Platform::FrameGathering::RunStateOnly}) {
        // Both passes start from a reset platform, which also drops the fixture's scene, so their
        // absolute counts can be compared.
        Platform::RunState::Reset();
        Calls().clear();
        RenderTests::MakeCamera({0, 5, -10}, {0, 0, 0});
        Platform::SceneObject& behind = Platform::SceneObject::Create("Behind the camera");
        // The camera at z = -10 looks towards the origin, so z = -40 lies 30 units behind it.
        behind.GetTransform().Position({0, 5, -40});
        behind.AddComponent<Platform::MeshFilter>().primitive = Platform::PrimitiveShape::Sphere;
        behind.AddComponent<Platform::MeshRenderer>();
        // Lives for one pass of the loop, so the two renderers are never attached together.
        Platform::Renderer renderer(std::make_unique<RecordingBackend>(), gathering);
        auto& live = liveObjects[gathering == Platform::FrameGathering::Full ? 0 : 1];
        live.push_back(Platform::ObjectTable::LiveCount());
        Frame();
        live.push_back(Platform::ObjectTable::LiveCount());
        Platform::Content::Reset();
        live.push_back(Platform::ObjectTable::LiveCount());
        Frame();
        live.push_back(Platform::ObjectTable::LiveCount());
        if (gathering == Platform::FrameGathering::RunStateOnly) {
            EXPECT_TRUE(Calls().empty());
            EXPECT_EQ(renderer.LastFrame().drawCalls, 0U);
            EXPECT_EQ(renderer.LastFrame().instances, 0U);
        }
    }
    EXPECT_EQ(liveObjects[1], liveObjects[0]);
    // Guards the comparison above, which would also hold if neither run made anything.
    EXPECT_GT(liveObjects[0][1], liveObjects[0][0]) << "the first frame makes the shared assets";
    EXPECT_EQ(liveObjects[0][3], liveObjects[0][1]) << "and makes them again once dropped";
}

}  // namespace
