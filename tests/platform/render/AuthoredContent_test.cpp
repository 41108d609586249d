/*
 * Loads a scene written as JSON and checks that rendering components, their fields and the assets
 * they name arrive as live objects. The fixture writes a material and a texture into a temporary
 * content folder and makes it the content root. One load then follows the whole chain: the scene
 * names the material, and the material names the texture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/content/Content.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RegisterRenderTypes.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Scene.h"
#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;

class AuthoredContent : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The scene and asset files name types by string, such as "Platform.MeshFilter", so these
        // types must be registered before anything is loaded.
        Platform::RegisterRenderTypes();
        // The process id keeps test processes running at the same time out of each other's folder.
        root = fs::temp_directory_path() / ("siege_render_content_" + std::to_string(::getpid()));
        fs::create_directories(root / "materials");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any load reads it. Assets are named without the extension:
        // "textures/Moss" refers to textures/Moss.json.
        std::ofstream(root / "materials" / "Stone.json")
            << R"({"type": "Platform.Material", "fields": {"color": "#808080",
                   "shading": "Flat", "texture": {"asset": "textures/Moss"}}})";
        fs::create_directories(root / "textures");
        // Declares two pixels but lists one, to test how the rest is filled.
        std::ofstream(root / "textures" / "Moss.json")
            << R"({"type": "Platform.Texture", "fields": {"width": 2, "height": 1,
                   "pixels": ["#00ff00"]}})";
        Platform::Content::SetRoot(root.string());
    }

    void TearDown() override {
        fs::remove_all(root);
        WorldTest::TearDown();
    }

    fs::path root;
};

TEST_F(AuthoredContent, ScenesNameTheRenderingTypesAndTheirFields) {
    // The values are chosen to differ from one another and to be checked below; the camera's mask
    // of 8 is 1 << 3, matching the layer of the wall.
    const std::string scene = R"({"objects": [
      {"name": "Wall", "layer": 3, "components": [
        {"type": "Platform.MeshFilter", "fields": {"primitive": "Cylinder"}},
        {"type": "Platform.MeshRenderer", "fields": {
          "materials": [{"asset": "materials/Stone"}], "castShadows": false}},
        {"type": "Platform.ParticleSystem", "fields": {"bursts": [{"time": 0.5, "count": 3}],
          "startSpeed": {"min": 1, "max": 4}, "simulationSpace": "World", "playOnAwake": false}},
        {"type": "Platform.TrailRenderer", "fields": {"time": 2, "endColor": "#ff000080"}}]},
      {"name": "Eye", "components": [{"type": "Platform.Camera",
        "fields": {"isMain": true, "fieldOfView": 50, "cullingMask": 8}}]},
      {"name": "Sun", "components": [{"type": "Platform.Light", "fields": {"intensity": 1.2}}]}
    ]})";
    Platform::Scene& loaded = Platform::Content::LoadSceneFromText(scene, "render scene");
    // Roots keep the order of the text, so index 0 is the wall.
    Platform::SceneObject& wall = loaded.RootAt(0);

    auto* filter = wall.GetComponent<Platform::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    // Equal pointers show that the primitive is the shared mesh and not a private copy.
    EXPECT_EQ(filter->SharedMesh(), Platform::Mesh::Primitive(Platform::PrimitiveShape::Cylinder));

    auto* renderer = wall.GetComponent<Platform::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->castShadows);
    Platform::Material* stone = renderer->SharedMaterial();
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->shading, Platform::Shading::Flat);
    ASSERT_NE(stone->texture.Get(), nullptr);
    // The missing second pixel is white.
    EXPECT_EQ(stone->texture->GetPixel(0, 0), Platform::Rgba::Green());
    EXPECT_EQ(stone->texture->GetPixel(1, 0), Platform::Rgba::White());

    auto* particles = wall.GetComponent<Platform::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    ASSERT_EQ(particles->bursts.size(), 1U);
    EXPECT_EQ(particles->bursts[0].count, 3);
    EXPECT_FLOAT_EQ(particles->startSpeed.max, 4.0F);
    EXPECT_EQ(particles->simulationSpace, Platform::SimulationSpace::World);
    // Loading must respect playOnAwake being false, so the system is present but idle.
    EXPECT_FALSE(particles->IsPlaying());

    auto* trail = wall.GetComponent<Platform::TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    EXPECT_FLOAT_EQ(trail->time, 2.0F);
    // The last two hex digits are alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(trail->endColor.a, 128.0F / 255.0F, 1e-6F);

    Platform::Camera* camera = Platform::Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 50.0F);
    // Bit 3 is the only one set in 8, so layer 3 is seen and layer 0 is not.
    EXPECT_TRUE(camera->SeesLayer(3));
    EXPECT_FALSE(camera->SeesLayer(0));
    // The light carries no main flag in the text; being the only one in the scene is enough.
    ASSERT_NE(Platform::Light::Main(), nullptr);
    EXPECT_FLOAT_EQ(Platform::Light::Main()->intensity, 1.2F);
}

}  // namespace
