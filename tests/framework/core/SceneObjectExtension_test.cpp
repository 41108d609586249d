/*
 * Covers the helpers that read a unit's order machine, health, tags and fraction from a
 * SceneObject. A missing component is answered in three ways: the component lookups give null, the
 * tag lookup throws, and the fraction lookup returns the fallback passed by the caller. Tags and
 * fraction come from scene text, so SetUp registers their types before LoadUnit names them.
 */
#include "framework/core/extensions/SceneObjectExtension.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/behaviour/OrderMachine.h"
#include "framework/units/FractionComponent.h"
#include "framework/units/HealthComponent.h"
#include "framework/units/TagComponent.h"
#include "platform/content/Content.h"
#include "platform/core/Errors.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

using Platform::SceneObject;
using VORKEngine::TagComponent;
using VORKEngine::Extensions::SceneObjectExtension;

namespace Tests::Core {
namespace {

class SceneObjectExtensionTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Platform::TypeRegistry::Instance()
            .RegisterTypes<TagComponent, VORKEngine::FractionSystem::FractionComponent>();
    }
    // The fraction and tags are authored values only.
    static SceneObject& LoadUnit() {
        Platform::Content::LoadSceneFromText(R"({"objects": [{"name": "Unit", "components": [
            {"type": "VORKEngine.TagComponent", "fields": {"tags": ["Rogue", "Summoned"]}},
            {"type": "VORKEngine.FractionSystem.FractionComponent",
             "fields": {"fractionID": 3}}]}]})",
                                             "unit");
        // The text defines a single object, so it is root 0. The reference belongs to the loaded
        // scene and must not be used once that scene is unloaded.
        return Platform::SceneManager::ActiveScene().RootAt(0);
    }
};

TEST_F(SceneObjectExtensionTest, ComponentLookupsGiveTheObjectsOwnComponentOrNone) {
    SceneObject& bare = SceneObject::Create("Bare");
    SceneObject& unit = SceneObject::Create("Unit");
    auto& orders = unit.AddComponent<VORKEngine::OrderSystem::OrderMachine>();
    auto& health = unit.AddComponent<VORKEngine::HealthComponent>();
    // bare becomes the parent of unit, so a search that went down into children would find both
    // components from bare.
    unit.GetTransform().SetParent(&bare.GetTransform());

    EXPECT_EQ(SceneObjectExtension::GetOrderMachine(unit), &orders);
    EXPECT_EQ(SceneObjectExtension::GetHealthComponent(unit), &health);
    // Only the object itself is searched, not its children.
    EXPECT_EQ(SceneObjectExtension::GetOrderMachine(bare), nullptr);
    EXPECT_EQ(SceneObjectExtension::GetHealthComponent(bare), nullptr);
}

TEST_F(SceneObjectExtensionTest, TagsAreTheTagComponentsAndAreRequired) {
    const SceneObject& unit = LoadUnit();
    EXPECT_EQ(SceneObjectExtension::GetTags(unit),
              TagComponent::Tag::Rogue | TagComponent::Tag::Summoned);
    try {
        // A try block stands here in place of EXPECT_THROW so that the message, which names the
        // object, can be checked too.
        SceneObjectExtension::GetTags(SceneObject::Create("Untagged"));
        FAIL() << "an object without tags gave tags";
    } catch (const Platform::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "'Untagged' has no TagComponent");
    }
}

TEST_F(SceneObjectExtensionTest, TheFractionFallsBackToTheGivenValue) {
    const SceneObject& unit = LoadUnit();
    // The authored fraction is 3 and the fallback is -1, so the result shows which of the two was
    // used. A missing component and a null object both give the fallback.
    EXPECT_EQ(SceneObjectExtension::GetFractionIDTry(&unit, -1), 3);
    EXPECT_EQ(SceneObjectExtension::GetFractionIDTry(&SceneObject::Create("Neutral"), -1), -1);
    EXPECT_EQ(SceneObjectExtension::GetFractionIDTry(nullptr, -1), -1);
}

}  // namespace
}  // namespace Tests::Core
