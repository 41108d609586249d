/*
 * Loads the authored unit and ram skins, puts them on a unit through SkinController and checks
 * their clips, attach point, proportions and looks. Wear() also connects the controller's Attack
 * event to heard, and StrikesOf() plays a clip, runs frames and counts what arrived there, so a
 * skin has to be put on with Wear() before its strikes can be counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Setup.h"
#include "framework/presentation/RamSkin.h"
#include "framework/presentation/Skin.h"
#include "framework/presentation/SkinController.h"
#include "platform/content/Content.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"

namespace {

using Platform::SceneObject;
using VORKEngine::Skin;
using VORKEngine::SkinController;

struct Heard {
    void Event(const std::string& name) { names.push_back(name); }
    std::vector<std::string> names;
};

// The authored skins, worn by a unit the way the game wears them.
class SkinTemplatesTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        App::RegisterAllTypes();
        Platform::Content::SetRoot(SIEGE_CONTENT_DIR);
    }

    SkinController& Wear(const std::string& path) {
        SceneObject& unit = SceneObject::Create("Unit");
        auto& controller = unit.AddComponent<SkinController>();
        controller.SetSkin(Platform::Content::LoadTemplate(path));
        // Only events named Attack are heard, so the bow clip counts as a strike because it
        // announces the same name.
        controller.OnAnimationEvent.AddListener(
            "Attack",
            VORKEngine::SortedEvent<std::string>::SortedEventHandler::Bind<&Heard::Event>(&heard));
        return controller;
    }

    // Plays the animation as units do and counts the strikes its clip announces.
    size_t StrikesOf(Skin& skin, const std::string& name, float duration) {
        // Strikes of an earlier clip must not be counted again.
        heard.names.clear();
        skin.PlayAnimation(name, duration, 0);
        // Runs ten frames beyond the clip's length at 60 a second, so that an event near its end
        // still arrives: 0.5 seconds gives 40 frames.
        Frames(static_cast<int>(duration * 60) + 10);
        return heard.names.size();
    }

    // Bound by address in Wear(), so it has to outlast that call.
    Heard heard;
};

TEST_F(SkinTemplatesTest, TheUnitSkinPlaysEveryUnitAnimationAndStrikesOnTheAttackClips) {
    Skin& skin = *Wear("templates/UnitSkin").Skin();
    EXPECT_TRUE(skin.ContainsAttachPoint("origin"));
    for (const char* name : {"Idle", "Move", "Attack", "AttackBow", "UseRam", "Victory"}) {
        EXPECT_GT(skin.GetAnimationLength(name), 0.0F) << name;
    }
    Frame();
    EXPECT_EQ(StrikesOf(skin, "Attack", 0.5F), 1U);
    EXPECT_EQ(skin.animator->CurrentStateName(), "Attack");
    EXPECT_EQ(StrikesOf(skin, "AttackBow", 1.0F), 1U);
    EXPECT_EQ(StrikesOf(skin, "Move", 1.0F), 0U);
    EXPECT_EQ(skin.animator->CurrentStateName(), "Move");
}

TEST_F(SkinTemplatesTest, TheRamSkinStretchesToItsLengthStrikesAndChangesItsLookByTier) {
    Skin& skin = *Wear("templates/RamSkin").Skin();
    auto& ram = *skin.GetComponent<VORKEngine::RamSkin>();
    ram.SetLength(8);
    Frames(60);
    EXPECT_FLOAT_EQ(ram.ram->GetTransform().LocalScale().z, 8);
    // The heads sit 0.55 beyond half the length: 8 / 2 + 0.55 = 4.55, mirrored at the back.
    EXPECT_FLOAT_EQ(ram.headForward->GetTransform().LocalPosition().z, 4.55F);
    EXPECT_FLOAT_EQ(ram.headBack->GetTransform().LocalPosition().z, -4.55F);
    for (const auto& ring : ram.details) {
        EXPECT_TRUE(ring->ActiveSelf());
    }

    ram.SetLevel(6);
    EXPECT_EQ(ram.headForwardMeshFilter->SharedMesh()->Name(), "RamHeadSpike");
    EXPECT_EQ(ram.chestMeshRender->SharedMaterial()->Name(), "WoodDark");
    EXPECT_EQ(ram.headMeshRenders[1]->SharedMaterial()->Name(), "Gold");

    // Counted after the change of tier, so the new look must not cost the clip its event.
    EXPECT_EQ(StrikesOf(skin, "Attack", 1.5F), 1U);
    EXPECT_EQ(StrikesOf(skin, "Move", 1.0F), 0U);
}

}  // namespace
