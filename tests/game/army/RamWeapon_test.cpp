/*
 * Strikes targets with a ram's weapon and checks the damage, who is named as its source and which
 * uses are refused. A listener on the target's health records the blows, so amount and source can
 * be compared with what the weapon was given.
 */
#include "game/army/RamWeapon.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/units/HealthComponent.h"
#include "platform/core/Errors.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"
#include "tests/support/scenarios/Target.h"

namespace {

struct Blow {
    Platform::SceneObject* by;
    float damage;
};

struct Heard {
    void Damaged(VORKEngine::HealthComponent& /*health*/, Platform::SceneObject* by, float damage) {
        blows.push_back({by, damage});
    }
    std::vector<Blow> blows;
};

class RamWeaponTest : public Tests::WorldTest {
protected:
    // Created while the fixture is constructed, after its base class and before SetUp runs.
    RamWeapon& weapon = Platform::SceneObject::Create("Ram").AddComponent<RamWeapon>();
};

TEST_F(RamWeaponTest, TheBlowLandsOnTheTargetsHealthDealtByTheRam) {
    Tests::Scenarios::Target target = Tests::Scenarios::BuildTarget({.position = {0, 0, 3}, .hp = 50});
    Heard heard;
    // The listener is registered by address, so it has to outlive the blow.
    target.health->OnDamaged.Add<&Heard::Damaged>(&heard);
    weapon.UseToTarget(12, *target.object);
    EXPECT_FLOAT_EQ(target.health->HP(), 38);
    ASSERT_EQ(heard.blows.size(), 1U);
    EXPECT_EQ(heard.blows[0].by, &weapon.GetSceneObject());
    EXPECT_FLOAT_EQ(heard.blows[0].damage, 12);
}

TEST_F(RamWeaponTest, ATargetWithoutHealthTakesNothing) {
    Platform::SceneObject& rock = Platform::SceneObject::Create("Rock");
    weapon.UseToTarget(12, rock);
    // The call must neither throw nor give the rock a health component.
    EXPECT_EQ(rock.GetComponent<VORKEngine::HealthComponent>(), nullptr);
}

TEST_F(RamWeaponTest, ARamStrikesNeitherThinAirNorAPoint) {
    EXPECT_THROW(weapon.Use(1), Platform::NotImplementedException);
    EXPECT_THROW(weapon.UseToPoint(1, {0, 0, 5}), Platform::NotImplementedException);
}

}  // namespace
