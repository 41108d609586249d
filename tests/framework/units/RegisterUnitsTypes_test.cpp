/*
 * Checks the unit types through the reflection registry, not by constructing them in C++. One test
 * loads a JSON object whose components are given by registered name, then reads the authored
 * values back through the typed components. The other looks types up by name and inspects their
 * metadata. Both rely on UnitsWorld::SetUp having registered the types before the test body runs.
 */
#include "framework/units/RegisterUnitsTypes.h"

#include <gtest/gtest.h>

#include "framework/units/ArmorComponent.h"
#include "framework/units/FractionComponent.h"
#include "framework/units/HealthComponent.h"
#include "framework/units/ObjectID.h"
#include "framework/units/OwnerController.h"
#include "framework/units/TagComponent.h"
#include "framework/units/UniqueIDAttribute.h"
#include "platform/reflection/TypeRegistry.h"
#include "tests/framework/units/UnitsWorld.h"

namespace UnitsTests {
namespace {

using RegisterUnitsTypesTest = UnitsWorld;

TEST_F(RegisterUnitsTypesTest, ContentNamesTheComponentsAndSetsTheirAuthoredValues) {
    // hp (30) differs from hpMax (40), so the HP check can't pass on the maximum. ArmorComponent
    // gets the default empty field object, which is why only its presence is checked.
    const Platform::SceneObject& rammer = LoadObject(Object(
        "Rammer",
        Component("VORKEngine.HealthComponent", R"({"hpMax": 40, "hp": 30})") + "," +
            Component("VORKEngine.ArmorComponent") + "," +
            Component("VORKEngine.ObjectID", R"({"id": 21})") + "," +
            Component("VORKEngine.FractionSystem.FractionComponent", R"({"fractionID": 2})") + "," +
            Component("VORKEngine.FractionSystem.OwnerController",
                      R"({"ownerInfo": {"fractionID": 2}})") +
            "," + Component("VORKEngine.TagComponent", R"({"tags": ["Rammer", "Pool"]})")));

    EXPECT_EQ(rammer.GetComponent<VORKEngine::HealthComponent>()->HP(), 30);
    EXPECT_NE(rammer.GetComponent<VORKEngine::ArmorComponent>(), nullptr);
    EXPECT_EQ(rammer.GetComponent<VORKEngine::ObjectID>()->ID(), 21);
    EXPECT_EQ(rammer.GetComponent<VORKEngine::FractionSystem::FractionComponent>()->FractionID(),
              2);
    EXPECT_EQ(
        rammer.GetComponent<VORKEngine::FractionSystem::OwnerController>()->GetOwnerFractionID(),
        2);
    using Tag = VORKEngine::TagComponent::Tag;
    // The JSON array of names becomes one combined flag value. Comparing for equality, not
    // containment, also catches an extra flag.
    EXPECT_EQ(rammer.GetComponent<VORKEngine::TagComponent>()->Tags(), Tag::Rammer | Tag::Pool);
}

TEST_F(RegisterUnitsTypesTest, TheAssetsAndMarkersAreKnownByName) {
    const Platform::TypeRegistry& registry = Platform::TypeRegistry::Instance();
    for (const char* name : {"VORKEngine.UniqueIDStore", "VORKEngine.UniqueIDAttribute",
                             "VORKEngine.DamageAbsorptionMather", "VORKEngine.ISpawner"}) {
        EXPECT_NE(registry.Find(name), nullptr) << name;
    }
    EXPECT_TRUE(registry.Find("VORKEngine.DamageAbsorptionMather")->IsAbstract());
    EXPECT_TRUE(registry.Find("VORKEngine.ISpawner")->IsAbstract());

    // FindField takes the registered field name, the same "id" that authored JSON uses.
    const Platform::FieldInfo* id = Platform::TypeOf<VORKEngine::ObjectID>().FindField("id");
    ASSERT_NE(id, nullptr);
    EXPECT_NE(id->FindAttribute<VORKEngine::UniqueIDAttribute>(), nullptr);
}

}  // namespace
}  // namespace UnitsTests
