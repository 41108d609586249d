/*
 * Checks how a rogue carries out attack and move orders: it walks until the target is in reach,
 * swings, shoots once per swing and stops when the target is lost. The fixture adds a log of the
 * damage the shared target takes, and the tests read state, animation, move target and that log
 * after running frames. An order changes the state within the call that sends it, so many checks
 * follow without a frame. Tests that loop over cases destroy their rogue at the end of each pass,
 * so that no earlier shooter adds to the next result.
 */
#include "game/army/Rogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/behaviour/AttackTargetOrder.h"
#include "framework/behaviour/MoveOrder.h"
#include "framework/behaviour/Order.h"
#include "framework/core/Pool.h"
#include "platform/scene/Destroy.h"
#include "tests/game/army/ArmyWorld.h"
#include "tests/support/army/Army.h"
#include "tests/support/scenarios/Target.h"

namespace GameTests {
namespace {

namespace Scenarios = Tests::Scenarios;
using VORKEngine::OrderSystem::AttackTargetOrder;
using VORKEngine::OrderSystem::IdleOrder;
using VORKEngine::OrderSystem::MoveOrder;

// Rogues reach 2.5 and walk 0.1 a frame.
class RogueTest : public ShooterWorld {
protected:
    RogueTest() : ShooterWorld("Arrows") {}

    void SetUp() override {
        // The base set-up has to come first, because the damage notes below are attached to the
        // target's health.
        ShooterWorld::SetUp();
        health = std::make_unique<DamageNotes>(log, *target.health);
        Frame();
    }

    // Inside the fixture this method hides the class of the same name, which has to be written
    // ::Rogue there.
    Scenarios::ShooterUnit Rogue(Vec3 position) {
        Scenarios::ShooterUnit rogue = Scenarios::BuildRogue({}, position, *clips);
        Frame();
        return rogue;
    }

    // Frames until the unit's state is `state`, at most `limit`; -1 when it never is.
    int FramesUntil(const Scenarios::ShooterUnit& unit, const std::string& state, int limit) {
        // The state is read before each frame, so a unit already in it gives 0. The -1 for a miss
        // also fails the callers' lower bounds, so they need no separate check.
        for (int frames = 0; frames <= limit; ++frames) {
            if (State(unit) == state) {
                return frames;
            }
            Frame();
        }
        return -1;
    }

    // Members are destroyed in reverse order, so the log, declared first, outlives the notes that
    // were given it.
    Tests::EventLog log;
    std::unique_ptr<DamageNotes> health;
};

TEST_F(RogueTest, OutOfReachItWalksAlongForwardToItsStandingPointAndAttacksThere) {
    Scenarios::ShooterUnit rogue = Rogue({0.0F, 0.0F, 0.0F});
    Attack(rogue, target.object);
    EXPECT_EQ(State(rogue), "Move");
    // From z 7 the reach of 2.5 extends to 9.5; the rogue stops as soon as it can hit instead of
    // walking up to the target.
    ExpectNear(rogue.behaviour->moveTarget, {0.0F, 0.0F, 7.0F});
    EXPECT_EQ(rogue.behaviour->attackTarget, target.object);
    EXPECT_EQ(rogue.skin->CurrentAnimation(), "Move");

    // A way of 7 at 0.1 a frame takes about 70 frames; far fewer would mean the attack began short
    // of the standing point.
    EXPECT_GT(FramesUntil(rogue, "Attack", 100), 60);
    ExpectNear(rogue.unit.object->GetTransform().Position(), {0.0F, 0.0F, 7.0F}, 0.07F);
    EXPECT_EQ(rogue.skin->CurrentAnimation(), "AttackBow");
    Frames(60);
    EXPECT_EQ(log.Take(), Tests::Events{"Target 1.000000"});
}

TEST_F(RogueTest, WithinReachItAttacksAtOnce) {
    Scenarios::ShooterUnit rogue = Rogue({0.0F, 0.0F, 7.0F});
    Attack(rogue, target.object);
    EXPECT_EQ(State(rogue), "Attack");
    EXPECT_EQ(rogue.skin->CurrentAnimation(), "AttackBow");
}

TEST_F(RogueTest, WithNothingToReachAlongForwardTheOrderIsDoneAtOnce) {
    struct Case {
        const char* what;
        Vec3 position;
        bool destroyTarget;
    };
    const Case cases[] = {
        {"the target is beside the line", {5.0F, 0.0F, 0.0F}, false},
        {"the target is gone", {0.0F, 0.0F, 0.0F}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scenarios::ShooterUnit rogue = Rogue(c.position);
        // Left at the origin, this object lies 5 to the side of the first case's rogue, off its
        // line along forward.
        SceneObject& aimed = SceneObject::Create("Aimed");
        if (c.destroyTarget) {
            Platform::Destroy(aimed);
        }
        // The next order follows at once.
        rogue.unit.orders->SendOrdersToQueue(
            std::vector<std::shared_ptr<VORKEngine::OrderSystem::Order>>{
                std::make_shared<AttackTargetOrder>(c.destroyTarget ? nullptr : &aimed, true),
                std::make_shared<MoveOrder>(Vec3{1.0F, 0.0F, 0.0F})});
        EXPECT_EQ(State(rogue), "Move");
        // State "Move" alone could also be a walk towards the attack target; the coordinates show
        // that it is the second order running.
        ExpectNear(rogue.behaviour->moveTarget, {1.0F, 0.0F, 0.0F});
        Platform::Destroy(*rogue.unit.object);
        Frame();
    }
}

TEST_F(RogueTest, TheSwingFitsTheBowClipIntoTheCooldown) {
    struct Case {
        float cooldown;
        float speed;
    };
    // A clip of 1 s: it is played in 0.5 s, or at its own length.
    const Case cases[] = {{0.5F, 2.0F}, {2.0F, 1.0F}, {1.0F, 1.0F}};
    for (const Case& c : cases) {
        SCOPED_TRACE("cooldown " + std::to_string(c.cooldown));
        Scenarios::ShooterUnit rogue = Rogue({0.0F, 0.0F, 7.0F});
        // Set before the order, since within reach the first swing starts, and takes its speed,
        // inside the Attack call.
        rogue.unit.attack->BaseCooldown(c.cooldown);
        Attack(rogue, target.object);
        EXPECT_FLOAT_EQ(rogue.skin->AnimationSpeed(), c.speed);
        Platform::Destroy(*rogue.unit.object);
        Frame();
    }
}

// Swing at 0, shot at 0.5, cooldown to 1.5, swing, shot at 2 and so on.
TEST_F(RogueTest, ItShootsOncePerSwingAndSwingsAgainAtTheEndOfEveryCooldown) {
    Scenarios::ShooterUnit rogue = Rogue({0.0F, 0.0F, 7.0F});
    Attack(rogue, target.object);
    Frames(360);
    // The four hits belong to the shots at 0.5, 2, 3.5 and 5 s; the next shot would be due at 6.5
    // s.
    EXPECT_EQ(log.Take(), Tests::Events(4, "Target 1.000000"));
}

TEST_F(RogueTest, AShotAtADeadOrGoneTargetEndsTheAttackOrderInstead) {
    // The dead case has to come first: a killed target can be restored for the next pass, a
    // destroyed one cannot.
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "gone" : "dead");
        target.health->ResetHp();
        Scenarios::ShooterUnit rogue = Rogue({0.0F, 0.0F, 7.0F});
        Attack(rogue, target.object);
        Frames(60);
        // One hit shows that the attack was under way, and taking it empties the log for the check
        // at the end.
        ASSERT_EQ(log.Take().size(), 1U);
        if (gone) {
            Platform::Destroy(*target.object);
        } else {
            target.health->Kill(nullptr);
            // Whatever the kill itself put in the log must not pass for a hit by the rogue.
            log.Clear();
        }
        const int launched = pool->OutPoolCount();
        Frames(120);
        EXPECT_EQ(State(rogue), "Idle");
        EXPECT_TRUE(rogue.unit.orders->CurrentOrderIsNull());
        EXPECT_EQ(rogue.skin->CurrentAnimation(), "Idle");
        // Arrows may return to the pool meanwhile, so the count may fall; a rise would mean
        // another shot.
        EXPECT_LE(pool->OutPoolCount(), launched);
        EXPECT_TRUE(log.Take().empty());
        // Leaving the attack, it stops swinging.
        EXPECT_EQ(rogue.unit.attack->OnCooldownElapsed.Count(), 0U);
        Platform::Destroy(*rogue.unit.object);
    }
}

TEST_F(RogueTest, AMoveOrderIsDoneOnArrivalAndTheNextOrderFollows) {
    Scenarios::ShooterUnit rogue = Rogue({0.0F, 0.0F, 0.0F});
    rogue.unit.orders->SendOrdersToQueue(
        std::vector<std::shared_ptr<VORKEngine::OrderSystem::Order>>{
            std::make_shared<MoveOrder>(Vec3{0.0F, 0.0F, 3.0F}),
            std::make_shared<AttackTargetOrder>(target.object, true)});
    EXPECT_EQ(State(rogue), "Move");
    // From 3 the target is out of reach: on to the standing point.
    EXPECT_GT(FramesUntil(rogue, "Attack", 200), 65);
    // Both legs together are 7 long, about 70 frames, so the bound of 65 rules out an attack begun
    // from the first stop at 3.
    ExpectNear(rogue.unit.object->GetTransform().Position(), {0.0F, 0.0F, 7.0F}, 0.07F);

    // The target is still alive, so the attack would go on by itself; replacing the current order
    // is what ends it here.
    rogue.unit.orders->ChangeCurrentOrder(std::make_shared<IdleOrder>(), false);
    EXPECT_EQ(State(rogue), "Idle");
    EXPECT_EQ(rogue.skin->CurrentAnimation(), "Idle");
    // With no listener left, the end of a running cooldown cannot start another swing.
    EXPECT_EQ(rogue.unit.attack->OnCooldownElapsed.Count(), 0U);
}

TEST_F(RogueTest, AUnitWithoutItsComponentsIsRefusedOnCreation) {
    SceneObject& lonely = SceneObject::Create("Lonely");
    // The object is active, so the component is created inside this call, and its failure arrives
    // as a warning instead of an exception in the test.
    lonely.AddComponent<::Rogue>();
    EXPECT_EQ(TakeWarnings(),
              std::vector<std::string>{
                  "Awake of 'Lonely' failed: Rogue of 'Lonely' has no OrderMachine on its object"});
}

}  // namespace
}  // namespace GameTests
