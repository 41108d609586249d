/*
 * Builds render frames from small scenes and checks the resulting batches, instances, sprites,
 * ribbons and draw call counts. The fixture supplies a main camera, a shadow-casting sun and two
 * opaque materials; each test adds objects, calls Build and inspects the frame. Builder and frame
 * live as long as the test, so repeated builds also show whether anything from an earlier build is
 * left over.
 */
#include <gtest/gtest.h>

#include "platform/render/FrameBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/RunState.h"
#include "tests/platform/render/RenderScene.h"
#include "tests/support/World.h"

using Platform::DrawBatch;
using Platform::PrimitiveShape;
using Platform::Vec3;

namespace {

class Gathering : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        camera = &RenderTests::MakeCamera({0, 10, -30}, {0, 0, 0});
        sun = &RenderTests::MakeSun({50, -30, 0});
    }

    // Refills the same frame on each call. The returned reference therefore shows the latest
    // build, and batch references taken from it shouldn't be kept across another call.
    const Platform::RenderFrame& Build() {
        builder.Build({}, frame);
        return frame;
    }

    Platform::Camera* camera = nullptr;
    Platform::Light* sun = nullptr;
    Platform::FrameBuilder builder;
    Platform::RenderFrame frame;
    // Opaque through their alpha of 1; the glow material used further down has 0.5 and lands among
    // the transparent batches.
    Platform::Material& stone = RenderTests::MakeMaterial({0.6F, 0.6F, 0.6F, 1});
    Platform::Material& wood = RenderTests::MakeMaterial({0.5F, 0.3F, 0.1F, 1});
};

TEST_F(Gathering, EqualMeshAndMaterialShareOneBatch) {
    for (int i = 0; i < 10; ++i) {
        RenderTests::MakeShape(PrimitiveShape::Box, {static_cast<float>(i), 0, 0}, stone);
    }
    for (int i = 0; i < 5; ++i) {
        RenderTests::MakeShape(PrimitiveShape::Sphere, {0, static_cast<float>(i), 0}, stone);
    }
    for (int i = 0; i < 3; ++i) {
        RenderTests::MakeShape(PrimitiveShape::Box, {0, 0, static_cast<float>(i)}, wood);
    }
    const auto& f = Build();
    // The three pairs are box with stone (10), sphere with stone (5) and box with wood (3), 18
    // instances in all.
    ASSERT_EQ(f.opaqueBatches.size(), 3U);
    uint32_t drawn = 0;
    for (const DrawBatch& b : f.opaqueBatches) {
        drawn += b.instanceCount;
    }
    EXPECT_EQ(drawn, 18U);
    // The shadow pass batches by mesh alone.
    ASSERT_EQ(f.shadowBatches.size(), 2U);
    // By mesh alone, the boxes of both materials merge into 13 and the spheres stay 5. That makes
    // 3 + 2 = 5 draw calls, and since each pass has its own instance entries, 18 + 18 = 36 of
    // them.
    EXPECT_EQ(f.shadowBatches[0].instanceCount + f.shadowBatches[1].instanceCount, 18U);
    EXPECT_EQ(f.DrawCalls(), 5U);
    EXPECT_EQ(f.instances.size(), 36U);
}

TEST_F(Gathering, LeavesOutOtherLayersAndWhatIsOutOfView) {
    // Without shadows only the camera's view decides what is gathered, so shadow batches must be
    // empty.
    sun->shadows = false;
    RenderTests::MakeShape(PrimitiveShape::Box, {0, 0, 0}, stone);
    RenderTests::MakeShape(PrimitiveShape::Box, {1, 0, 0}, stone).GetSceneObject().Layer(5);
    // The camera stands at z = -30 and looks towards the origin, which puts z = -60 at its back.
    RenderTests::MakeShape(PrimitiveShape::Box, {0, 0, -60}, stone);  // behind the camera
    // Clears bit 5 alone, so the second box is hidden by its layer and only the first one remains.
    camera->cullingMask = ~(1 << 5);
    const auto& f = Build();
    ASSERT_EQ(f.opaqueBatches.size(), 1U);
    EXPECT_EQ(f.opaqueBatches[0].instanceCount, 1U);
    EXPECT_TRUE(f.shadowBatches.empty());
}

TEST_F(Gathering, FollowsMaterialAndMeshSwapsAndDrawsEveryMaterialInOrder) {
    Platform::MeshRenderer& renderer = RenderTests::MakeShape(PrimitiveShape::Box, {}, stone);
    // This first build matters: the swaps below must show up in a builder that has already
    // gathered the old mesh and material.
    Build();
    ASSERT_EQ(frame.opaqueBatches.size(), 1U);
    EXPECT_EQ(frame.opaqueBatches[0].material, &stone);

    renderer.SharedMaterial(wood);
    renderer.GetComponent<Platform::MeshFilter>()->SetPrimitive(PrimitiveShape::Cone);
    Build();
    ASSERT_EQ(frame.opaqueBatches.size(), 1U);
    EXPECT_EQ(frame.opaqueBatches[0].material, &wood);
    EXPECT_EQ(frame.opaqueBatches[0].mesh, Platform::Mesh::Primitive(PrimitiveShape::Cone));

    // A second material is drawn over the first, after every first material.
    Platform::Material& glow = RenderTests::MakeMaterial({1, 1, 0, 0.5F});
    // The renderer now holds wood, stone and glow for a single mesh, giving two opaque batches in
    // that order and one transparent batch.
    renderer.materials.emplace_back(stone);
    renderer.materials.emplace_back(glow);
    Build();
    ASSERT_EQ(frame.opaqueBatches.size(), 2U);
    EXPECT_EQ(frame.opaqueBatches[0].material, &wood);
    EXPECT_EQ(frame.opaqueBatches[1].material, &stone);
    ASSERT_EQ(frame.transparentBatches.size(), 1U);
    EXPECT_EQ(frame.transparentBatches[0].material, &glow);
    // See-through surfaces cast no shadow.
    ASSERT_EQ(frame.shadowBatches.size(), 1U);
    // One instance, although two opaque materials draw the mesh: the shadow pass needs the shape
    // just once.
    EXPECT_EQ(frame.shadowBatches[0].instanceCount, 1U);
}

TEST_F(Gathering, MirroredCopiesGetTheirOwnBatchAndNormalsStayOutward) {
    RenderTests::MakeShape(PrimitiveShape::Box, {0, 0, 0}, stone);
    // A single negative scale axis flips the winding of the triangles, so this box can't share a
    // batch with the plain one despite equal mesh and material.
    RenderTests::MakeShape(PrimitiveShape::Box, {2, 0, 0}, stone, {-1, 2, 1});
    const auto& f = Build();
    ASSERT_EQ(f.opaqueBatches.size(), 2U);
    // Picks the mirrored batch wherever it is in the list; if neither is mirrored, the next check
    // fails.
    const DrawBatch& mirrored =
        f.opaqueBatches[0].mirrored ? f.opaqueBatches[0] : f.opaqueBatches[1];
    EXPECT_TRUE(mirrored.mirrored);
    // Batches refer to a range in the shared instance array, and firstInstance is where this one
    // starts.
    const Platform::InstanceData& data = f.instances[mirrored.firstInstance];
    // The +x normal of the mirrored box turns to -x, and a normal along y keeps its direction
    // through the stretch.
    EXPECT_LT(data.normalColumns[0], 0.0F);
    EXPECT_GT(data.normalColumns[4], 0.0F);
    // The fourth value of the first matrix row is the x translation, here the box position of 2.
    EXPECT_FLOAT_EQ(data.modelRows[3], 2.0F);
}

TEST_F(Gathering, NoMainCameraDrawsNothing) {
    RenderTests::MakeShape(PrimitiveShape::Box, {}, stone);
    // The camera still exists but is no longer the main one, and the frame is built for the main
    // camera only.
    camera->isMain = false;
    EXPECT_EQ(Platform::Camera::Main(), nullptr);
    const auto& f = Build();
    EXPECT_FALSE(f.hasCamera);
    EXPECT_EQ(f.DrawCalls(), 0U);
}

TEST_F(Gathering, ParticlesAndTrailsBecomeSpritesAndRibbons) {
    Platform::SceneObject& emitter = Platform::SceneObject::Create("Puff");
    emitter.GetTransform().Position({3, 1, 0});
    auto& particles = emitter.AddComponent<Platform::ParticleSystem>();
    // One burst of 6 at time zero and no steady emission make the sprite count exact.
    particles.bursts = {{0.0F, 6}};
    particles.emissionRate = 0.0F;
    particles.Play();

    Platform::SceneObject& arrow = Platform::SceneObject::Create("Arrow");
    // The threshold is far below the one-unit steps of the loop, so each frame adds a point to the
    // trail.
    arrow.AddComponent<Platform::TrailRenderer>().minVertexDistance = 0.01F;
    for (int i = 0; i < 4; ++i) {
        arrow.GetTransform().Position({0, 1, static_cast<float>(i)});
        Frame();
    }
    const auto& f = Build();
    EXPECT_EQ(f.particles.size(), 6U);
    EXPECT_NEAR(f.particles[0].position.x, 3.0F, 1.0F);
    // Four points, two vertices each, two triangles between neighbours.
    EXPECT_EQ(f.trailVertices.size(), 8U);
    // Four points leave three gaps, each with two triangles of three indices: 3 * 2 * 3 = 18. The
    // draw calls are one for the sprites and one for the ribbon.
    EXPECT_EQ(f.trailIndices.size(), 18U);
    EXPECT_EQ(f.DrawCalls(), 2U);
}

TEST_F(Gathering, ASecondRunGathersNothingOfTheFirst) {
    RenderTests::MakeShape(PrimitiveShape::Box, {}, Platform::Material::Default());
    Platform::SceneObject& effects = Platform::SceneObject::Create("Effects");
    effects.AddComponent<Platform::ParticleSystem>().Play();
    effects.AddComponent<Platform::TrailRenderer>();
    // These references don't keep their targets alive, which lets the test see that the reset
    // destroyed the shared default material and box mesh.
    const Platform::Ref<Platform::Material> firstDefault = &Platform::Material::Default();
    const Platform::Ref<Platform::Mesh> firstBox = Platform::Mesh::Primitive(PrimitiveShape::Box);
    // Shows that the first run really gathered something, so the empty frame at the end means
    // more.
    ASSERT_EQ(Build().opaqueBatches.size(), 1U);

    // Ends the first run. The fixture's camera and sun belong to it, so they aren't used from here
    // on.
    Platform::RunState::Reset();
    EXPECT_EQ(Platform::Camera::Main(), nullptr);
    EXPECT_EQ(Platform::Light::Main(), nullptr);
    size_t listed = 0;
    // One counter for all three lists is enough, because each of them has to be empty.
    Platform::MeshRenderer::AllEnabled().ForEach([&](const auto&) { ++listed; });
    Platform::ParticleSystem::AllEnabled().ForEach([&](const auto&) { ++listed; });
    Platform::TrailRenderer::AllEnabled().ForEach([&](const auto&) { ++listed; });
    EXPECT_EQ(listed, 0U);
    EXPECT_FALSE(firstDefault);
    EXPECT_FALSE(firstBox);
    // Shared primitives are made again on request after a reset.
    EXPECT_NE(Platform::Mesh::Primitive(PrimitiveShape::Box), nullptr);

    // Without a new main camera the frame would be empty anyway; with one, an empty frame proves
    // that no renderer, particle system or trail survived.
    RenderTests::MakeCamera({0, 10, -30}, {0, 0, 0});
    const auto& f = Build();
    EXPECT_TRUE(f.hasCamera);
    EXPECT_EQ(f.DrawCalls(), 0U);
    EXPECT_TRUE(f.instances.empty());
}

}  // namespace
