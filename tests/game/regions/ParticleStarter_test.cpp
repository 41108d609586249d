/*
 * Loads a small scene from text and checks that starting a group by name plays its particle
 * systems and no others. The object comes through the content loader, so resolving the references
 * between components and refusing bad groups are tested along with playing.
 */
#include "game/regions/ParticleStarter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/RegisterGameTypes.h"
#include "platform/content/Content.h"
#include "platform/content/ContentError.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RegisterRenderTypes.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

namespace GameTests {
namespace {

using Platform::ParticleSystem;
using Platform::SceneObject;

class ParticleStarterTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The scene text names its component types by string, so they are registered before a test
        // calls Load.
        Platform::RegisterRenderTypes();
        RegisterGameTypes();
    }

    // An object with three idle particle systems a, b and c, and a starter with these groups
    // (JSON array).
    static SceneObject& Load(const std::string& groups) {
        // Closes a component left open after its id. A system that played on awake would look as
        // if the starter had started it.
        const std::string idle = R"(, "fields": {"playOnAwake": false}})";
        const std::string text =
            R"({"objects": [{"name": "Effects", "components": [)"
            R"({"type": "Platform.ParticleSystem", "id": "a")" +
            idle + "," + R"({"type": "Platform.ParticleSystem", "id": "b")" + idle + "," +
            R"({"type": "Platform.ParticleSystem", "id": "c")" + idle + "," +
            R"({"type": "ParticleStarter", "fields": {"particleGroups": )" + groups + "}}]}]}";
        return Platform::Content::LoadSceneFromText(text, "scenes/Effects").RootAt(0);
    }

    // The flags come in component order, here a, b, c, whatever order a group lists them in.
    static std::vector<bool> Playing(const SceneObject& object) {
        std::vector<bool> playing;
        for (const ParticleSystem* system : object.GetComponents<ParticleSystem>()) {
            playing.push_back(system->IsPlaying());
        }
        return playing;
    }
};

TEST_F(ParticleStarterTest, PlaysEverySystemOfTheNamedGroupOnly) {
    // Smoke lists c before a and leaves b to Sparks, so playing it must give true, false, true.
    SceneObject& effects =
        Load(R"([{"name": "Smoke", "particleSystems": [{"ref": "c"}, {"ref": "a"}]},)"
             R"( {"name": "Sparks", "particleSystems": [{"ref": "b"}]}])");
    auto& starter = *effects.GetComponent<ParticleStarter>();
    // A name no group has is no error and starts nothing.
    starter.Play("Fire");
    EXPECT_EQ(Playing(effects), (std::vector<bool>{false, false, false}));
    starter.Play("Smoke");
    EXPECT_EQ(Playing(effects), (std::vector<bool>{true, false, true}));
}

TEST_F(ParticleStarterTest, TwoGroupsOfOneNameFailTheLoad) {
    try {
        // Neither group lists any systems, so the repeated name is the one thing that differs from
        // a plain load.
        Load(R"([{"name": "Smoke"}, {"name": "Smoke"}])");
        FAIL() << "no error";
    } catch (const Platform::ContentError& e) {
        // The loader names the file and the component; the starter's own text says why.
        EXPECT_NE(std::string(e.what()).find("(Two particle groups are named 'Smoke')"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace GameTests
