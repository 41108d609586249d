/*
 * Covers a stat modifier built in code, built by default and loaded from JSON, along with the
 * string values of the known stat names. Loading needs a component to hold the modifier, so
 * ModifierHolder is declared and described here.
 */
#include "framework/units/modifiers/StatModifier.h"

#include <gtest/gtest.h>

#include "framework/units/DefaultStat.h"
#include "framework/units/modifiers/ModifierType.h"
#include "tests/framework/units/UnitsWorld.h"

namespace UnitsTests {

// Keeps a modifier the way upgrade data does.
class ModifierHolder : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(ModifierHolder, ::Platform::SceneComponent)

    VORKEngine::BuffSystem::StatModifier modifier;
};

// Both strings are part of the JSON format: the loading test names the type
// "UnitsTests.ModifierHolder" and puts its value under "modifier", so a change here must be made
// there too.
void ModifierHolder::Describe(Platform::TypeBuilder<ModifierHolder>& t) {
    t.Name("UnitsTests.ModifierHolder").Field<&ModifierHolder::modifier>("modifier");
}

namespace {

using VORKEngine::BuffSystem::DefaultStat;
using VORKEngine::BuffSystem::ModifierType;
using VORKEngine::BuffSystem::StatModifier;

using StatModifierTest = UnitsWorld;

TEST_F(StatModifierTest, AModifierKeepsWhatItWasMadeWith) {
    const StatModifier modifier(ModifierType::Percent, 0.25F);
    EXPECT_EQ(modifier.Type(), ModifierType::Percent);
    EXPECT_EQ(modifier.Value(), 0.25F);

    // A default modifier adds 0, so it leaves a stat unchanged.
    const StatModifier none;
    EXPECT_EQ(none.Type(), ModifierType::Addition);
    EXPECT_EQ(none.Value(), 0);
}

TEST_F(StatModifierTest, AnAuthoredModifierIsLoaded) {
    // UnitsWorld doesn't register this test type, so it must be registered before LoadObject looks
    // up its name.
    Platform::TypeRegistry::Instance().RegisterTypes<ModifierHolder>();
    const auto* holder =
        LoadObject(Object("Upgrade", Component("UnitsTests.ModifierHolder",
                                               R"({"modifier": {"type": "DecreasingPercent",
                                                                "value": 0.5}})")))
            .GetComponent<ModifierHolder>();
    ASSERT_NE(holder, nullptr);
    // The enum is authored by its name, not by a number.
    EXPECT_EQ(holder->modifier.Type(), ModifierType::DecreasingPercent);
    EXPECT_EQ(holder->modifier.Value(), 0.5F);
}

TEST_F(StatModifierTest, TheKnownStatNames) {
    EXPECT_EQ(DefaultStat::MOVE_SPEED, "MoveSpeed");
    EXPECT_EQ(DefaultStat::STRENGTH, "Strength");
    EXPECT_EQ(DefaultStat::ATTACK_COOLDOWN, "AttackCooldown");
}

}  // namespace
}  // namespace UnitsTests
