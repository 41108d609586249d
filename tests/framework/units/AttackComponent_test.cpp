/*
 * Exercises how a unit measures its reach, finds where to stand for an attack, strikes through its
 * weapon and cools down. Unit builds an attacker with a known reach of 2.5 and a RecordingWeapon,
 * so strikes can be read back with WeaponOf while the two cooldown events go to log. Tests that
 * cast rays run a frame between building the bodies and asking. Cooldowns are checked by counting
 * frames at 60 to the second, usually one frame before and one after the expected end, so that
 * rounding does not decide the result.
 */
#include "framework/units/AttackComponent.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/containers/RangedFloat.h"
#include "framework/core/extensions/SceneObjectExtension.h"
#include "framework/units/StatsComponent.h"
#include "framework/units/Weapon.h"
#include "framework/units/modifiers/ModifierType.h"
#include "framework/units/modifiers/StatModifier.h"
#include "platform/core/Errors.h"
#include "platform/math/Vec3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/framework/units/UnitsWorld.h"
#include "tests/support/recording/EventLog.h"
#include "tests/support/recording/EventNote.h"
#include "tests/support/scenarios/Target.h"
#include "tests/support/scenarios/Unit.h"

namespace UnitsTests {
namespace {

using Platform::SceneObject;
using Platform::Vec3;
using VORKEngine::AttackComponent;

// Notes every strike it is asked to deliver.
class RecordingWeapon : public VORKEngine::Weapon {
public:
    VORK_REFLECT_OBJECT(RecordingWeapon, ::VORKEngine::Weapon)

    void UseToTarget(float strength, SceneObject& target) override {
        strikes.push_back({strength, &target});
    }
    // The two other ways of using a weapon throw, so an attack that took the wrong path would fail
    // the test instead of passing unnoticed.
    void UseToPoint(float /*strength*/, Vec3 /*point*/) override {
        throw Platform::NotImplementedException("RecordingWeapon");
    }
    void Use(float /*strength*/) override {
        throw Platform::NotImplementedException("RecordingWeapon");
    }

    // The target is kept as a plain address for comparison, and the strength is the value the
    // weapon was handed.
    struct Strike {
        float strength;
        SceneObject* target;
    };
    std::vector<Strike> strikes;
};

void RecordingWeapon::Describe(Platform::TypeBuilder<RecordingWeapon>& t) {
    t.Name("UnitsTests.RecordingWeapon");
}

// Compares each axis on its own, so a failure tells which coordinate is off. The tolerance can be
// widened where ray hits are less exact.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class AttackComponentTest : public UnitsWorld {
protected:
    void SetUp() override {
        UnitsWorld::SetUp();
        // Registered in addition to whatever the base fixture sets up, since this weapon type
        // exists only in this test source.
        Platform::TypeRegistry::Instance().RegisterTypes<RecordingWeapon>();
    }

    // A unit whose reach is exactly 2.5 (range min 2, length 1, drawn offset 0.5), with its
    // events logged.
    AttackComponent& Unit(Vec3 position) {
        SceneObject& object = SceneObject::Create("Unit");
        object.GetTransform().Position(position);
        auto& attack =
            Tests::Scenarios::AddAttack(object, VORKEngine::RangedFloat(2.0F, 1.0F), 0.5F);
        attack.weapon = object.AddComponent<RecordingWeapon>();
        attack.OnCooldownElapsed.Add(elapsed.Callback());
        attack.OnCanAttack.Add(canAttack.Callback());
        return attack;
    }

    // A target on a kinematic body: a unit cube around position.
    static SceneObject& Target(const std::string& name, Vec3 position, int32_t layer = 0) {
        return *Tests::Scenarios::BuildTarget({.name = name, .position = position, .layer = layer})
                    .object;
    }

    // Looks the weapon up on the object and not through attack.weapon, which gives the recording
    // type directly. The object must carry a RecordingWeapon, because the result is dereferenced
    // unchecked.
    static RecordingWeapon& WeaponOf(const AttackComponent& attack) {
        return *attack.GetComponent<RecordingWeapon>();
    }

    // Which events were raised, in order.
    Tests::EventLog log;
    Tests::EventNote<AttackComponent&> elapsed{log, "OnCooldownElapsed"};
    Tests::EventNote<AttackComponent&> canAttack{log, "OnCanAttack"};
};

TEST_F(AttackComponentTest, TheReachIsTheRangeAtTheDrawnOffsetAndLoadsFromContent) {
    SceneObject& object = LoadObject(
        Object("Archer", Component("VORKEngine.AttackComponent",
                                   R"({"range": {"min": 2, "length": 1}, "baseCooldown": 2,
                                "cooldownSpeed": 4, "strength": 7})")));
    auto& attack = *object.GetComponent<AttackComponent>();
    EXPECT_EQ(attack.Range(), 2.0F);
    // The offset is drawn at random here, so only its bounds are known: from 2 + 0 * 1 = 2 up to 2
    // + 1 * 1 = 3. Range itself gives just the minimum.
    EXPECT_GE(attack.OffsetedRange(), 2.0F);
    EXPECT_LE(attack.OffsetedRange(), 3.0F);
    // The base cooldown of 2 divided by the speed of 4.
    EXPECT_EQ(attack.Cooldown(), 0.5F);
    EXPECT_EQ(attack.Strength(), 7.0F);
    attack.SetRange(4.0F);
    EXPECT_EQ(attack.Range(), 4.0F);
    EXPECT_FALSE(attack.IsCooldowned());
}

TEST_F(AttackComponentTest, IsWithinRangeAllowsTheSlackAndNoMore) {
    struct Case {
        float distance;
        bool within;
    };
    AttackComponent& attack = Unit(Vec3::Zero());
    SceneObject& target = SceneObject::Create("Target");
    // The reach is 2.5. A distance of 2.5005 still passes and 2.502 does not, so the slack lies
    // between 0.0005 and 0.002.
    for (const Case c : {Case{2.0F, true}, Case{2.5F, true}, Case{2.5005F, true},
                         Case{2.502F, false}, Case{3.0F, false}}) {
        SCOPED_TRACE(c.distance);
        // Moved along y, which shows that height counts towards the distance too.
        target.GetTransform().Position({0.0F, c.distance, 0.0F});
        EXPECT_EQ(attack.IsWithinRange(target), c.within);
    }
}

TEST_F(AttackComponentTest, IsWithinRaySeesOnlyTheTargetsBodyWithinTheReachOnEveryLayer) {
    struct Case {
        const char* name;
        Vec3 targetPosition;
        int32_t targetLayer;
        Vec3 direction;
        bool within;
    };
    AttackComponent& attack = Unit(Vec3::Zero());
    // A body in front of every target does not hide them: the line crosses all colliders.
    Target("Shield", {0.0F, 0.0F, 1.0F}, 5);
    // The target is a unit cube, so its near face lies 0.5 before its centre: at z = 3 the face is
    // exactly 2.5 away and within reach, at z = 3.1 it is 2.6 away and out of it. The direction of
    // length 9 must not stretch the reach.
    for (const Case c : {
             Case{"surface within reach", {0.0F, 0.0F, 3.0F}, 0, {0.0F, 0.0F, 1.0F}, true},
             Case{"direction not normalised", {0.0F, 0.0F, 3.0F}, 0, {0.0F, 0.0F, 9.0F}, true},
             Case{"on another layer", {0.0F, 0.0F, 3.0F}, 12, {0.0F, 0.0F, 1.0F}, true},
             Case{"surface beyond reach", {0.0F, 0.0F, 3.1F}, 0, {0.0F, 0.0F, 1.0F}, false},
             Case{"off the line", {3.0F, 0.0F, 0.0F}, 0, {0.0F, 0.0F, 1.0F}, false},
         }) {
        SCOPED_TRACE(c.name);
        SceneObject& target = Target("Target", c.targetPosition, c.targetLayer);
        Frame();
        EXPECT_EQ(attack.IsWithinRay(target, c.direction), c.within);
        // Removed before the next case, so that each ray meets only the shield and the target of
        // its own case.
        Platform::Destroy(target);
    }
}

TEST_F(AttackComponentTest, ARowOfUnitsReachesTheCastlesWallsAndTowersButNotThroughItsGate) {
    // Units at x = -4.5, -3, ..., 4.5 in front of the castle, each reaching 2.5 along +z; the
    // face of the castle part on each one's line, none through the gate.
    const std::optional<float> faces[] = {-1.0F, -0.5F, -0.5F, std::nullopt, -0.5F, -0.5F, -1.0F};
    Tests::Scenarios::TargetSpec castleSpec;
    castleSpec.name = "Castle";
    castleSpec.boxes = Tests::Scenarios::CastleBoxes();
    SceneObject& castle = *Tests::Scenarios::BuildTarget(castleSpec).object;
    // Seven units start at x = -4.5 and step by 1.5, so the last stands at -4.5 + 6 * 1.5 = 4.5
    // and the one at index 3 at x = 0, facing the gate. From z = -2.9 a reach of 2.5 ends at z =
    // -0.4, just past the faces at -0.5.
    const std::vector<Tests::Scenarios::Unit> row =
        Tests::Scenarios::BuildUnitRow(7, {-4.5F, 0.5F, -2.9F}, {1.5F, 0.0F, 0.0F});
    Frame();
    const Vec3 forward{0.0F, 0.0F, 1.0F};
    for (size_t i = 0; i < row.size(); ++i) {
        AttackComponent& attack = *row[i].attack;
        SCOPED_TRACE(attack.GetSceneObject().Name());
        EXPECT_EQ(attack.IsWithinRay(castle, forward), faces[i].has_value());
        Vec3 point;
        // An assertion that ends the test on a mismatch, since point is only worth comparing when
        // a hit was both expected and found.
        ASSERT_EQ(attack.MathAttackPosition(castle, forward, point), faces[i].has_value());
        // The stand lies the reach before the face: a face at -0.5 gives z = -3 and one at -1
        // gives z = -3.5. Both are behind the unit's -2.9, so a unit may be told to step back.
        if (faces[i]) {
            const Vec3 unit = attack.GetTransform().Position();
            // Ray hits on the parts of a body of several boxes land within a few millimetres.
            ExpectNear(point, {unit.x, unit.y, *faces[i] - 2.5F}, 5e-3F);
        }
    }
}

TEST_F(AttackComponentTest, AColliderWithoutABodyIsNoTarget) {
    AttackComponent& attack = Unit(Vec3::Zero());
    SceneObject& wall = SceneObject::Create("Wall");
    // At z = 2 the wall's centre is already closer than the reach of 2.5, so distance is not what
    // makes both questions fail; the missing body is.
    wall.GetTransform().Position({0.0F, 0.0F, 2.0F});
    wall.AddComponent<Platform::BoxCollider>();
    Frame();
    Vec3 point{1.0F, 1.0F, 1.0F};
    EXPECT_FALSE(attack.IsWithinRay(wall, {0.0F, 0.0F, 1.0F}));
    EXPECT_FALSE(attack.MathAttackPosition(wall, {0.0F, 0.0F, 1.0F}, point));
}

TEST_F(AttackComponentTest, TheAttackPositionAlongARayStandsTheReachShortOfTheTargetsSurface) {
    struct Case {
        const char* name;
        Vec3 unitPosition;
        Vec3 expected;
    };
    // The cube's near face is at z = 9.5; the reach is 2.5.
    SceneObject& target = Target("Target", {0.0F, 0.0F, 10.0F});
    Target("Shield", {0.0F, 0.0F, 5.0F}, 3);
    // Both cases end at z = 9.5 - 2.5 = 7. The first unit walks forward past the shield at z = 5,
    // which is ignored, while the second stands only 1.5 from the face and has to back off. The x
    // of 0.2 is kept, as the result stays on the unit's own line.
    for (const Case c : {
             Case{"far away", {0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 7.0F}},
             Case{"closer than the reach", {0.2F, 0.0F, 8.0F}, {0.2F, 0.0F, 7.0F}},
         }) {
        SCOPED_TRACE(c.name);
        AttackComponent& attack = Unit(c.unitPosition);
        Frame();
        Vec3 point;
        EXPECT_TRUE(attack.MathAttackPosition(target, {0.0F, 0.0F, 1.0F}, point));
        ExpectNear(point, c.expected);
    }
}

TEST_F(AttackComponentTest, AnAttackPositionLineThatMissesTheTargetGivesFalseAndZero) {
    AttackComponent& attack = Unit({0.0F, 0.0F, 0.0F});
    SceneObject& target = Target("Target", {3.0F, 0.0F, 10.0F});
    Frame();
    // Filled with values other than zero, so the check below proves that a miss overwrites the
    // output and does not leave it alone.
    Vec3 point{1.0F, 2.0F, 3.0F};
    EXPECT_FALSE(attack.MathAttackPosition(target, {0.0F, 0.0F, 1.0F}, point));
    EXPECT_EQ(point, Vec3::Zero());
}

// Without a direction the reach is measured to the target's position and not to its surface, so
// the target needs no collider here. From z = 10 that leaves 10 - 2.5 = 7.5.
TEST_F(AttackComponentTest, TheAttackPositionTowardsATargetStandsTheReachShortOfIt) {
    AttackComponent& attack = Unit({1.0F, 0.0F, 0.0F});
    SceneObject& target = SceneObject::Create("Target");
    target.GetTransform().Position({1.0F, 0.0F, 10.0F});
    ExpectNear(attack.MathAttackPosition(target), {1.0F, 0.0F, 7.5F});
    // Unit and target now share one position, so there is no direction between them. The result
    // has to be that same position, not a value spoiled by normalising a zero vector.
    target.GetTransform().Position({1.0F, 0.0F, 0.0F});
    ExpectNear(attack.MathAttackPosition(target), {1.0F, 0.0F, 0.0F});
}

TEST_F(AttackComponentTest, AnAttackStrikesThroughTheWeaponAndCoolsDownBaseOverSpeed) {
    AttackComponent& attack = Unit(Vec3::Zero());
    SceneObject& target = SceneObject::Create("Target");
    // 1 second divided by a speed of 2 gives half a second, which is 30 frames: still cooling
    // after 29, done after 31.
    attack.BaseCooldown(1.0F);
    attack.CooldownSpeed(2.0F);
    attack.Strength(6.0F);
    attack.AttackTarget(target);
    ASSERT_EQ(WeaponOf(attack).strikes.size(), 1U);
    EXPECT_EQ(WeaponOf(attack).strikes[0].strength, 6.0F);
    EXPECT_EQ(WeaponOf(attack).strikes[0].target, &target);
    EXPECT_TRUE(attack.IsCooldowned());
    Frames(29);
    EXPECT_TRUE(attack.IsCooldowned());
    // Neither event may come early; both are expected only once the cooldown has ended, elapsed
    // before can-attack.
    EXPECT_TRUE(log.Entries().empty());
    Frames(2);
    EXPECT_FALSE(attack.IsCooldowned());
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"OnCooldownElapsed", "OnCanAttack"}));
}

TEST_F(AttackComponentTest, AttackingWhileCoolingDownEndsTheCooldownAtOnceAndStartsAFreshOne) {
    AttackComponent& attack = Unit(Vec3::Zero());
    SceneObject& target = SceneObject::Create("Target");
    attack.AttackTarget(target);
    Frames(30);
    attack.AttackTarget(target);
    // No frame has run since the second attack, so both events were raised from inside that call,
    // for the cooldown it cut short.
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"OnCooldownElapsed", "OnCanAttack"}));
    EXPECT_TRUE(attack.IsCooldowned());
    // The first cooldown of 60 frames would have ended by now, at 30 + 50 = 80 frames. Still
    // cooling down therefore means the second attack started a full one of its own.
    Frames(50);
    EXPECT_TRUE(attack.IsCooldowned());
    EXPECT_EQ(WeaponOf(attack).strikes.size(), 2U);
}

TEST_F(AttackComponentTest, AResetStopsTheCooldownWithBothEvents) {
    AttackComponent& attack = Unit(Vec3::Zero());
    attack.AttackTarget(SceneObject::Create("Target"));
    Frames(10);
    // Goes through the whole object and not the component, so the attack has to be reached as one
    // of the object's parts.
    VORKEngine::Extensions::SceneObjectExtension::Reset(attack.GetSceneObject());
    EXPECT_FALSE(attack.IsCooldowned());
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"OnCooldownElapsed", "OnCanAttack"}));
    // Twice the length of the cooldown. The count staying at 2 shows that the stopped cooldown
    // does not end a second time.
    Frames(120);
    EXPECT_EQ(log.Entries().size(), 2U);
}

TEST_F(AttackComponentTest, ADisabledUnitKeepsTheCooldownItHadLeft) {
    AttackComponent& attack = Unit(Vec3::Zero());
    attack.AttackTarget(SceneObject::Create("Target"));
    // 0.7 s of the 1 s cooldown pass, 0.3 s are left.
    Frames(42);
    attack.GetSceneObject().SetActive(false);
    // Far longer than the 0.3 seconds left, so a cooldown that went on running while inactive
    // would be over by now.
    Frames(120);
    EXPECT_TRUE(attack.IsCooldowned());
    EXPECT_TRUE(log.Entries().empty());
    attack.GetSceneObject().SetActive(true);
    // 0.3 seconds are 18 frames: after 17 it is still cooling down, after 19 it has ended.
    Frames(17);
    EXPECT_TRUE(attack.IsCooldowned());
    Frames(2);
    EXPECT_FALSE(attack.IsCooldowned());
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"OnCooldownElapsed", "OnCanAttack"}));
}

using VORKEngine::BuffSystem::ModifierType;
using VORKEngine::BuffSystem::StatModifier;
using VORKEngine::BuffSystem::StatsComponent;

TEST_F(AttackComponentTest, StatChangesReplaceTheStrengthAndTheCooldownSpeed) {
    SceneObject& object = SceneObject::Create("Unit");
    StatsComponent& stats = Tests::Scenarios::AddStats(object);
    auto& attack = object.AddComponent<AttackComponent>();
    attack.weapon = object.AddComponent<RecordingWeapon>();
    attack.BaseCooldown(2.0F);
    attack.Strength(5.0F);
    // Until a stat changes, the authored values stand.
    EXPECT_EQ(attack.CooldownSpeed(), 1.0F);

    const StatModifier faster(ModifierType::Addition, 3.0F);
    const StatModifier stronger(ModifierType::Addition, 8.0F);
    // The stat called "AttackCooldown" sets the speed, so a higher value shortens the cooldown: 1
    // + 3 = 4, and 2 / 4 = 0.5 seconds.
    stats.AddModifer("AttackCooldown", &faster);
    stats.AddModifer("Strength", &stronger);
    EXPECT_EQ(attack.CooldownSpeed(), 4.0F);
    EXPECT_EQ(attack.Cooldown(), 0.5F);

    attack.AttackTarget(SceneObject::Create("Target"));
    // The stat's own result, 1 + 8 = 9, takes the place of the authored 5; the two are not added
    // up to 13.
    EXPECT_EQ(WeaponOf(attack).strikes.at(0).strength, 9.0F);
    Frames(29);
    EXPECT_TRUE(attack.IsCooldowned());
    Frames(2);
    EXPECT_FALSE(attack.IsCooldowned());
}

TEST_F(AttackComponentTest, StatsOutlivingTheComponentNoLongerCallIt) {
    SceneObject& object = SceneObject::Create("Unit");
    StatsComponent& stats = Tests::Scenarios::AddStats(object);
    // Destroyed right after it was added, so that the stat changes below would reach a dead
    // component if it had stayed subscribed.
    Platform::Destroy(object.AddComponent<AttackComponent>());
    const StatModifier modifier(ModifierType::Addition, 3.0F);
    stats.AddModifer("Strength", &modifier);
    stats.AddModifer("AttackCooldown", &modifier);
    // The stat still works on its own: 1 + 3 = 4.
    EXPECT_EQ(stats.GetStat("Strength").resultValue(), 4.0F);
}

TEST_F(AttackComponentTest, ACooldownListenerChangingTheSpeedPacesTheNextCooldown) {
    SceneObject& object = SceneObject::Create("Unit");
    StatsComponent& stats = Tests::Scenarios::AddStats(object);
    auto& attack = object.AddComponent<AttackComponent>();
    attack.weapon = object.AddComponent<RecordingWeapon>();
    attack.BaseCooldown(1.0F);
    SceneObject& target = SceneObject::Create("Target");
    attack.AttackTarget(target);

    // Ending the running cooldown early doubles the speed from its listener.
    const StatModifier faster(ModifierType::Addition, 1.0F);
    // The handler binds a member function to an object, so the stats and the modifier travel as
    // fields instead of lambda captures.
    struct Speeder {
        StatsComponent* stats;
        const StatModifier* modifier;
        void Elapsed(AttackComponent& /*sender*/) { stats->AddModifer("AttackCooldown", modifier); }
    } speeder{&stats, &faster};
    attack.OnCooldownElapsed.Add(
        AttackComponent::OnCooldownElapsedHandler::Bind<&Speeder::Elapsed>(&speeder));
    // The order inside this call is what counts: the old cooldown ends and raises its event, the
    // listener lifts the speed to 1 + 1 = 2, and only then is the new length worked out as 1 / 2 =
    // 0.5 seconds. Had the length been taken before the event, the unit would still be cooling
    // down after 31 frames.
    attack.AttackTarget(target);
    EXPECT_EQ(attack.CooldownSpeed(), 2.0F);
    Frames(29);
    EXPECT_TRUE(attack.IsCooldowned());
    Frames(2);
    EXPECT_FALSE(attack.IsCooldowned());
}

TEST_F(AttackComponentTest, AttackingWithoutAWeaponIsAnError) {
    AttackComponent& attack = Unit(Vec3::Zero());
    attack.weapon = nullptr;
    EXPECT_THROW(attack.AttackTarget(SceneObject::Create("Target")),
                 Platform::InvalidOperationException);
    // The missing weapon is noticed before any cooldown starts, so a failed attack costs the unit
    // nothing.
    EXPECT_FALSE(attack.IsCooldowned());
}

}  // namespace
}  // namespace UnitsTests
