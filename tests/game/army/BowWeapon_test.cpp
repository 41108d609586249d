/*
 * Checks how BowWeapon turns a level into a tier, and a shot into a missile or into damage. The
 * level, set by Apply or by a listed upgrade, selects a tier, and the tier supplies the bow's mesh
 * and the pool its missiles come from. UseToTarget then launches a missile from that pool, or
 * deals the damage at once when the pool is empty. Each pool holds a single missile, so a second
 * shot in a row is enough to reach the empty case.
 */
#include "game/army/BowWeapon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/economy/CurrencyType.h"
#include "framework/economy/Upgrade.h"
#include "framework/economy/UpgradeSession.h"
#include "framework/units/OwnerController.h"
#include "game/army/Missle.h"
#include "platform/content/DataAsset.h"
#include "platform/core/Errors.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/Destroy.h"
#include "tests/game/army/ArmyWorld.h"
#include "tests/support/army/Army.h"
#include "tests/support/scenarios/Target.h"

namespace GameTests {
namespace {

namespace Scenarios = Tests::Scenarios;
using VORKEngine::PoolSystem::Pool;

// The index ties everything together: pool i, mesh i and checkpoint i make up tier i.
const std::vector<std::string> kPools = {"Arrows", "Bolts", "Rockets"};

// A bow held 1 above the origin, with tiers up to levels 2, 5 and 9 shooting from pools of
// one missile each, and a target 10 ahead.
class BowWeaponTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        for (const std::string& name : kPools) {
            pools.push_back(&Scenarios::BuildMisslePool({.poolName = name}));
            meshes.push_back(&Platform::DataAsset::CreateInstance<Platform::Mesh>());
        }
        SceneObject& holder = SceneObject::Create("Bow");
        // Kept inactive until the mesh filter, attack point and tiers are filled in, so the bow
        // does not start up half configured.
        holder.SetActive(false);
        bow = &holder.AddComponent<BowWeapon>();
        bow->meshFilter = holder.AddComponent<Platform::MeshFilter>();
        SceneObject& rest = SceneObject::Create("Arrow Rest");
        rest.GetTransform().SetParent(&holder.GetTransform(), false);
        rest.GetTransform().LocalPosition({0.0F, 1.0F, 0.0F});
        bow->attackPoint = rest.GetTransform();
        const int32_t checkpoints[] = {2, 5, 9};
        for (size_t i = 0; i < kPools.size(); ++i) {
            bow->tiers.push_back({checkpoints[i], meshes[i], kPools[i]});
        }
        // From here on the bow has its level 0 tier without any call to Apply, which the first
        // test checks.
        holder.SetActive(true);
        target = Scenarios::BuildTarget({.position = {0.0F, 0.0F, 10.0F}, .boxes = {}});
        Frame();
    }

    std::vector<Pool*> pools;
    std::vector<Platform::Mesh*> meshes;
    BowWeapon* bow = nullptr;
    Scenarios::Target target;
};

TEST_F(BowWeaponTest, TheTierIsTheFirstWhoseCheckpointReachesTheLevel) {
    // Created at level 0.
    EXPECT_EQ(bow->Level(), 0);
    EXPECT_EQ(bow->MisslePool(), pools[0]);
    struct Case {
        int32_t level;
        size_t tier;
    };
    // Past the last checkpoint the first tier serves again.
    const Case cases[] = {{0, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {9, 2}, {10, 0}, {3, 1}};
    // A checkpoint is the last level its tier serves: level 2 is still tier 0, while 3 passes over
    // checkpoint 2 and stops at 5, tier 1. Level 3 comes again after 10 to show that the result
    // does not depend on the level before.
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        bow->Apply(c.level);
        EXPECT_EQ(bow->Level(), c.level);
        EXPECT_EQ(bow->MisslePool(), pools[c.tier]);
        EXPECT_EQ(bow->meshFilter->SharedMesh(), meshes[c.tier]);
    }
}

TEST_F(BowWeaponTest, ItFollowsTheLevelsOfTheListedUpgradesOnly) {
    auto& gold = Platform::DataAsset::CreateInstance<VORKEngine::CurrencyType>();
    auto upgrade = [&gold] {
        auto& made = Platform::DataAsset::CreateInstance<VORKEngine::Upgrade>();
        made.currency = gold;
        made.values = std::vector<float>(11, 1.0F);
        made.prices = std::vector<float>(11, 1.0F);
        return &made;
    };
    VORKEngine::Upgrade* strength = upgrade();
    VORKEngine::Upgrade* speed = upgrade();
    // Filled in after the bow was activated, so the bow must not depend on a copy of the list
    // taken at start-up.
    bow->upgrades = {strength};
    VORKEngine::UpgradeSession strengthSession(*strength);
    VORKEngine::UpgradeSession speedSession(*speed);

    // Level 4 is past checkpoint 2 and within 5, hence the second pool.
    strengthSession.SetLevel(4);
    EXPECT_EQ(bow->Level(), 4);
    EXPECT_EQ(bow->MisslePool(), pools[1]);
    speedSession.SetLevel(7);
    EXPECT_EQ(bow->Level(), 4);

    // Gone, it is no longer called.
    Platform::Destroy(bow->GetSceneObject());
    // There is nothing left to compare; the test passes if this change does not reach the
    // destroyed bow. The bow pointer must not be used from here on.
    strengthSession.SetLevel(8);
}

TEST_F(BowWeaponTest, AShotLaunchesAMissileOfTheTierFromTheAttackPoint) {
    bow->Apply(3);
    bow->UseToTarget(7.0F, *target.object);
    ASSERT_EQ(pools[1]->OutPoolCount(), 1);
    EXPECT_EQ(pools[0]->OutPoolCount(), 0);
    // The pool has one missile, so the front object is the one just launched.
    auto* missle = pools[1]->GetAssociatedObjects().front()->GetComponent<Missle>();
    EXPECT_EQ(missle->CurrentState(), Missle::State::Fly);
    EXPECT_EQ(missle->Target(), target.object);
    EXPECT_FLOAT_EQ(missle->Damage(), 7.0F);
    ExpectNear(missle->GetTransform().Position(), {0.0F, 1.0F, 0.0F});
    EXPECT_EQ(missle->GetComponent<VORKEngine::FractionSystem::OwnerController>()->GetOwnerObject(),
              &bow->GetSceneObject());

    // Without an attack point it starts from the world's origin.
    bow->attackPoint = nullptr;
    // Back to tier 0, because the only missile of tier 1 is still out and another shot from that
    // pool would launch nothing.
    bow->Apply(0);
    bow->UseToTarget(7.0F, *target.object);
    missle = pools[0]->GetAssociatedObjects().front()->GetComponent<Missle>();
    ExpectNear(missle->GetTransform().Position(), {0.0F, 0.0F, 0.0F});
}

TEST_F(BowWeaponTest, AnEmptyPoolTurnsTheShotIntoImmediateDamage) {
    Tests::EventLog log;
    // Declared after the log it writes to, so it is destroyed first and unhooks itself while the
    // log still exists.
    DamageNotes notes(log, *target.health);
    // Takes the only arrow. Nothing is logged yet, as a missile does its damage on landing.
    bow->UseToTarget(7.0F, *target.object);
    EXPECT_TRUE(log.Take().empty());
    // The pool is empty now, so the 7 points are dealt within the call and credited to the bow's
    // own object, leaving 100 - 7 = 93.
    bow->UseToTarget(7.0F, *target.object);
    EXPECT_EQ(log.Take(), Tests::Events{"Bow 7.000000"});
    EXPECT_FLOAT_EQ(target.health->HP(), 93.0F);

    // A target without health takes nothing, from the pool or without; the flight ends at the
    // post's position.
    SceneObject& post = SceneObject::Create("Post");
    // The first arrow is still in flight, so this is the shot without a missile. The frames after
    // it let that arrow land and return to the pool.
    bow->UseToTarget(7.0F, post);
    Frames(150);
    ASSERT_EQ(pools[0]->InPoolCount(), 1);
    // This time the arrow is back, so the shot at the post takes it from the pool.
    bow->UseToTarget(7.0F, post);
    EXPECT_EQ(pools[0]->InPoolCount(), 0);
    Frames(150);
    EXPECT_EQ(pools[0]->InPoolCount(), 1);
    // Only the first shot's arrow has landed since.
    EXPECT_EQ(log.Take(), Tests::Events{"Target 7.000000"});
}

TEST_F(BowWeaponTest, ABowShootsOnlyAtTargets) {
    EXPECT_THROW(bow->Use(1.0F), Platform::NotImplementedException);
    EXPECT_THROW(bow->UseToPoint(1.0F, {0.0F, 0.0F, 5.0F}), Platform::NotImplementedException);
    // The refused calls must not have taken a missile out of the pool.
    EXPECT_EQ(pools[0]->OutPoolCount(), 0);
}

TEST_F(BowWeaponTest, ABowWithoutTiersCannotChooseOne) {
    bow->tiers.clear();
    EXPECT_THROW(bow->Apply(1), Platform::InvalidOperationException);
    // The failed choice changes nothing: the bow keeps both the level and the pool it had before
    // the call.
    EXPECT_EQ(bow->Level(), 0);
    EXPECT_EQ(bow->MisslePool(), pools[0]);
}

}  // namespace
}  // namespace GameTests
