/*
 * Checks what registering the analytics types makes available by name: components that scene text
 * can create, and enumerations with their entries. The fixture registers the types before each
 * test, so both loading a scene and looking in the type registry find them.
 */
#include "framework/analytics/RegisterAnalyticsTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/analytics/AdManager.h"
#include "framework/analytics/AdPlacement.h"
#include "framework/analytics/AdType.h"
#include "framework/analytics/AnalSDK.h"
#include "framework/analytics/FaceBook.h"
#include "platform/content/Content.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

namespace {

class RegisterAnalyticsTypesTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Has to come before a scene is loaded, since the scene text refers to the components by
        // type name.
        VORKEngine::RegisterAnalyticsTypes();
    }
};

TEST_F(RegisterAnalyticsTypesTest, ContentNamesTheComponentsAndTheAdManagerIsASceneSingleton) {
    Platform::Scene& scene = Platform::Content::LoadSceneFromText(
        R"({"objects": [{"name": "Services", "components": [
        {"type": "Metrics.FaceBook"}, {"type": "AdManager"}]}]})",
        "scenes/Services");
    ASSERT_EQ(scene.RootCount(), 1U);
    Platform::SceneObject& services = scene.RootAt(0);
    EXPECT_NE(services.GetComponent<Metrics::FaceBook>(), nullptr);
    // The component loaded with the scene is itself the singleton; asking for the instance does
    // not make a second one.
    EXPECT_EQ(&AdManager::Instance(), services.GetComponent<AdManager>());

    Platform::SceneManager::Unload(scene);
    // The loaded manager went away with its scene, so this call creates a new one on an object of
    // its own, named after the class.
    AdManager& created = AdManager::Instance();
    EXPECT_EQ(created.GetSceneObject().Name(), "AdManager (ScSingleton)");
}

TEST_F(RegisterAnalyticsTypesTest, TheEnumerationsCarryTheirNamesAndValues) {
    struct Entry {
        std::string name;
        int64_t value;
    };
    // The flags type uses separate bits, 1, 2, 4 and 8, so its values can be combined; the other
    // two count up from 0.
    struct Case {
        const char* type;
        bool flags;
        std::vector<Entry> entries;
    };
    const std::vector<Case> cases = {
        {"Metrics.AnalSDK",
         true,
         {{"Nothing", 1}, {"Facebook", 2}, {"AppMetrica", 4}, {"AppsFlyer", 8}}},
        {"AdsService.AdType", false, {{"Interstitial", 0}, {"Rewarded", 1}}},
        {"AdsService.AdPlacement",
         false,
         {{"None", 0},
          {"Upgrade", 1},
          {"SwitchCastle", 2},
          {"Boost", 3},
          {"BonusCartCoins", 4},
          {"Shop", 5},
          {"ClaimX3", 6},
          {"Debug", 7}}},
    };
    for (const Case& c : cases) {
        const Platform::TypeInfo* type = Platform::TypeRegistry::Instance().Find(c.type);
        ASSERT_NE(type, nullptr) << c.type;
        EXPECT_EQ(type->IsFlags(), c.flags) << c.type;
        // Catches extra or missing entries, and keeps the loop below within both lists.
        ASSERT_EQ(type->EnumNames().size(), c.entries.size()) << c.type;
        for (size_t i = 0; i < c.entries.size(); ++i) {
            EXPECT_EQ(type->EnumNames()[i].name, c.entries[i].name) << c.type;
            EXPECT_EQ(type->EnumNames()[i].value, c.entries[i].value) << c.type;
        }
    }
}

}  // namespace
