#include "game/army/Ram.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/behaviour/DefaultStates.h"
#include "framework/units/HealthComponent.h"
#include "platform/scene/Destroy.h"
#include "tests/game/army/RamWorld.h"

namespace {

using namespace RamTests;
using ::testing::HasSubstr;
using Tests::Scenarios::BuildTarget;
using Tests::Scenarios::Target;
using VORKEngine::StateSystem::DefaultStates;

// The ram at the origin with six points a metre apart: rows at local z -0.5, -1.5 and -2.5 while
// nobody carries it.
class RamTest : public RamWorld {
protected:
    Target TargetAt(float z) { return BuildTarget({.position = {0, 0, z}}); }

    // Carried on point 0, the ram moves and stays as long as it was.
    Ram& CarriedRam(const RamSpec& spec = {}) {
        Ram& ram = BuildRam(spec);
        Hold(ram, BuildRammer({0, 0, -8}, "Front"), 0);
        return ram;
    }

    static std::string_view StateOfRam(const Ram& ram) { return StatesOf(ram).GetCurrentState(); }
};

TEST_F(RamTest, WithoutCarriersTheRamIsShortestAndCannotMove) {
    Ram& ram = BuildRam({.minLength = 3});
    EXPECT_FLOAT_EQ(AttackOf(ram).Range(), 1.5F);
    EXPECT_FLOAT_EQ(RamSkinOf(ram).Length(), 3);
    EXPECT_FLOAT_EQ(ram.Offset().z, 0);
    EXPECT_EQ(MoverOf(ram).SpeedFactor(), 0);
    ExpectNear(PointAt(ram, 0), {-0.4F, 0, -0.5F});
    ExpectNear(PointAt(ram, 5), {0.4F, 0, -2.5F});
}

TEST_F(RamTest, HeldOnlyOnTheFrontRightPointTheRamStaysWhereItIs) {
    Ram& ram = BuildRam();
    Attack(ram, *TargetAt(10).object);
    Hold(ram, BuildRammer({0, 0, -8}), 1);
    EXPECT_EQ(StateOfRam(ram), DefaultStates::MOVE);
    EXPECT_EQ(MoverOf(ram).SpeedFactor(), 0);
    Frames(30);
    ExpectNear(ram.GetTransform().Position(), {0, 0, 0});

    Hold(ram, BuildRammer({0, 0, -8}), 0);
    EXPECT_EQ(MoverOf(ram).SpeedFactor(), 1);
    Frames(30);
    EXPECT_GT(ram.GetTransform().Position().z, 0.5F);
}

struct SpanCase {
    float minLength;
    float length;
};

// Rows 0 and 2 are two metres apart: the ram reaches 1 + (2 + 1) x 0.5 and slides back by
// half the span, while its carrying points stay put in the world.
TEST_F(RamTest, CarriersOnTheFirstAndLastRowStretchTheRamAndItsReach) {
    for (const SpanCase& c : {SpanCase{1, 2}, SpanCase{4, 4}}) {
        SCOPED_TRACE(c.minLength);
        Ram& ram = BuildRam({.minLength = c.minLength});
        std::vector<Vec3> before;
        for (int i = 0; i < 6; ++i) {
            before.push_back(PointAt(ram, i));
        }
        Hold(ram, BuildRammer({0, 0, -8}), 0);
        Hold(ram, BuildRammer({0, 0, -8}), 4);
        EXPECT_FLOAT_EQ(AttackOf(ram).Range(), 2.5F);
        EXPECT_FLOAT_EQ(ram.Offset().z, -1);
        EXPECT_FLOAT_EQ(RamSkinOf(ram).Length(), c.length);
        ExpectNear(ram.GetTransform().Position(), {0, 0, -1});
        for (int i = 0; i < 6; ++i) {
            ExpectNear(PointAt(ram, i), before[static_cast<size_t>(i)]);
        }
        // One physics step later the body agrees.
        Frame();
        ExpectNear(ram.GetTransform().Position(), {0, 0, -1});
        Platform::Destroy(ram.GetSceneObject());
        Frame();
    }
}

TEST_F(RamTest, TheRamComesBackToItsLengthWhenTheBackRowLetsGo) {
    Ram& ram = BuildRam();
    Rammer& back = BuildRammer({0, 0, -8});
    Hold(ram, BuildRammer({0, 0, -8}), 0);
    Hold(ram, back, 5);
    ram.attachModule.UnAttachUnit(back.GetSceneObject());
    EXPECT_FLOAT_EQ(AttackOf(ram).Range(), 1.5F);
    EXPECT_FLOAT_EQ(ram.Offset().z, 0);
    ExpectNear(ram.GetTransform().Position(), {0, 0, 0});
    EXPECT_EQ(MoverOf(ram).SpeedFactor(), 1);
}

// Asked for earlier in the frame, the ram's own step would undo the slide.
TEST_F(RamTest, ACarrierJoiningWhileTheRamMovesLeavesTheOthersWhereTheyStand) {
    Ram& ram = CarriedRam();
    Attack(ram, *TargetAt(30).object);
    Frames(10);
    const float anchor = ram.GetTransform().Position().z - ram.Offset().z;
    Hold(ram, BuildRammer({0, 0, -8}), 4);
    Frame();
    const float moved = ram.GetTransform().Position().z - ram.Offset().z - anchor;
    EXPECT_GE(moved, 0);
    EXPECT_LT(moved, 0.03F);
}

TEST_F(RamTest, AnAttackOrderTakesTheRamAlongWorldForwardToWhereItReachesTheTarget) {
    Ram& ram = CarriedRam();
    Target target = TargetAt(10);
    Attack(ram, *target.object);
    EXPECT_EQ(StateOfRam(ram), DefaultStates::MOVE);
    // The target's face at 9.5, less the reach of 1.5.
    ExpectNear(ram.MoveTarget(), {0, 0, 8});
    ASSERT_TRUE(FramesUntil([&] { return StateOfRam(ram) == DefaultStates::ATTACK; }, 600));
    EXPECT_NEAR(ram.GetTransform().Position().z, 8, 0.07F);
    EXPECT_FALSE(OrdersOf(ram).CurrentOrderIsNull());
}

TEST_F(RamTest, ATargetOffTheRamsLineOrGoneEndsTheAttackOrderAtOnce) {
    Ram& ram = CarriedRam();
    Target aside = BuildTarget({.position = {5, 0, 10}});
    Target gone = TargetAt(10);
    Platform::Destroy(*gone.object);
    Frame();
    for (SceneObject* target : {aside.object, static_cast<SceneObject*>(nullptr)}) {
        OrdersOf(ram).SendOrderToQueue(std::make_shared<AttackTargetOrder>(target, true));
        EXPECT_TRUE(OrdersOf(ram).CurrentOrderIsNull());
        EXPECT_EQ(StateOfRam(ram), DefaultStates::IDLE);
    }
}

struct SwingCase {
    float cooldown;
    float speed;
};

// Every clip lasts a second: a swing takes the cooldown over 0.666, and the carriers push at
// that pace.
TEST_F(RamTest, ASwingLastsTheCooldownOverItsPace) {
    for (const SwingCase& c : {SwingCase{0.5F, 1.332F}, SwingCase{2.0F, 0.333F}}) {
        SCOPED_TRACE(c.cooldown);
        Ram& ram = CarriedRam({.cooldown = c.cooldown});
        Rammer& side = BuildRammer({0, 0, -8});
        Hold(ram, side, 1);
        Target target = TargetAt(2);
        Attack(ram, *target.object);
        ASSERT_EQ(StateOfRam(ram), DefaultStates::ATTACK);
        EXPECT_EQ(SkinOf(ram).CurrentAnimation(), "Attack");
        EXPECT_NEAR(SkinOf(ram).AnimationSpeed(), c.speed, 1e-4F);
        EXPECT_EQ(SkinOf(side).CurrentAnimation(), "UseRam");
        EXPECT_NEAR(SkinOf(side).AnimationSpeed(), c.speed, 1e-4F);
        Platform::Destroy(ram.GetSceneObject());
        Platform::Destroy(*target.object);
        Frame();
    }
}

// The blow lands on the clip's event, half way through a swing of 0.75 s, then the cooldown of
// half a second runs before the next swing.
TEST_F(RamTest, TheBlowLandsOnTheSkinsAttackEventAndAgainAfterEachCooldown) {
    Ram& ram = CarriedRam({.cooldown = 0.5F, .strength = 10});
    Target target = TargetAt(2);
    Attack(ram, *target.object);
    Frames(18);
    EXPECT_EQ(target.health->HP(), 100);
    Frames(10);
    EXPECT_EQ(target.health->HP(), 90);
    EXPECT_TRUE(AttackOf(ram).IsCooldowned());
    // The second blow: 0.375 + 0.5 + 0.375 s after the first swing began.
    Frames(40);
    EXPECT_EQ(target.health->HP(), 90);
    Frames(20);
    EXPECT_EQ(target.health->HP(), 80);
}

TEST_F(RamTest, ATargetThatDiesOrGoesMidSwingEndsTheAttackInsteadOfBeingStruck) {
    enum class End { Dies, Goes };
    for (const End end : {End::Dies, End::Goes}) {
        SCOPED_TRACE(end == End::Dies ? "dies" : "goes");
        Ram& ram = CarriedRam();
        Target target = TargetAt(2);
        Attack(ram, *target.object);
        Frames(5);
        if (end == End::Dies) {
            target.health->Kill(nullptr);
        } else {
            Platform::Destroy(*target.object);
        }
        Frames(60);
        EXPECT_TRUE(OrdersOf(ram).CurrentOrderIsNull());
        EXPECT_FALSE(AttackOf(ram).IsCooldowned());
        if (end == End::Dies) {
            EXPECT_EQ(target.health->HP(), 0);
        }
        Platform::Destroy(ram.GetSceneObject());
        Frame();
    }
}

TEST_F(RamTest, ATargetThatDiesDuringTheCooldownIsNotSwungAtAgain) {
    Ram& ram = CarriedRam();
    Target target = TargetAt(2);
    Attack(ram, *target.object);
    // The blow of a swing of 1.5 s lands at 0.75 s; the cooldown then runs for a second.
    Frames(60);
    ASSERT_EQ(target.health->HP(), 90);
    target.health->Kill(nullptr);
    SkinOf(ram).PlayAnim("Idle", 0);
    Frames(90);
    EXPECT_TRUE(OrdersOf(ram).CurrentOrderIsNull());
    EXPECT_EQ(SkinOf(ram).CurrentAnimation(), "Idle");
    EXPECT_EQ(target.health->HP(), 0);
}

// The next attack order comes while the ram is still in "Attack": entering the state again is
// nothing, so without a fresh swing the ram would stand there.
TEST_F(RamTest, AnAttackOrderWaitingBehindADeadTargetGetsItsOwnSwings) {
    Ram& ram = CarriedRam();
    Target first = TargetAt(2);
    Target second = BuildTarget({.position = {0, 0, 1.9F}});
    Attack(ram, *first.object);
    Attack(ram, *second.object);
    Frames(5);
    first.health->Kill(nullptr);
    // The blow that finds the first dead at 0.75 s starts the swing at the second.
    Frames(100);
    EXPECT_EQ(first.health->HP(), 0);
    EXPECT_EQ(second.health->HP(), 90);
}

TEST_F(RamTest, AMoveOrderTakesTheRamThereWithItsCarriersPushingAndIsThenDone) {
    Ram& ram = CarriedRam();
    Rammer& side = BuildRammer({0, 0, -8});
    Hold(ram, side, 1);
    OrdersOf(ram).SendOrderToQueue(std::make_shared<MoveOrder>(Vec3{1, 0, 3}));
    EXPECT_EQ(SkinOf(side).CurrentAnimation(), "Move");
    EXPECT_EQ(SkinOf(ram).CurrentAnimation(), "Move");
    ASSERT_TRUE(FramesUntil([&] { return OrdersOf(ram).CurrentOrderIsNull(); }, 600));
    EXPECT_LE(Platform::Vec3::Distance(ram.GetTransform().Position(), {1, 0, 3}), 0.07F);
}

// Sent on after an attack, the ram must not turn back to its old target when a carrier leaves.
TEST_F(RamTest, ACarrierLeavingDuringAMoveOrderLeavesTheRamsWayAlone) {
    Ram& ram = CarriedRam();
    Rammer& back = BuildRammer({0, 0, -8});
    Hold(ram, back, 4);
    Attack(ram, *TargetAt(10).object);
    OrdersOf(ram).SkipAndSendOrder(std::make_shared<MoveOrder>(Vec3{0, 0, -6}));
    ram.attachModule.UnAttachUnit(back.GetSceneObject());
    ExpectNear(ram.MoveTarget(), {0, 0, -6});
}

// Switched to "Attack" because the move ended, the ram would strike from wherever it stopped.
TEST_F(RamTest, AnAttackOrderAfterAMoveStillWalksUpToTheTarget) {
    Ram& ram = CarriedRam({.moveSpeed = 6});
    Target target = TargetAt(10);
    OrdersOf(ram).SendOrderToQueue(std::make_shared<MoveOrder>(Vec3{0, 0, 1}));
    Attack(ram, *target.object);
    ASSERT_TRUE(FramesUntil([&] { return !OrdersOf(ram).GetCurrentOrder<MoveOrder>(); }, 600));
    EXPECT_EQ(StateOfRam(ram), DefaultStates::MOVE);
    ASSERT_TRUE(FramesUntil([&] { return target.health->HP() < 100; }, 600));
    EXPECT_GT(ram.GetTransform().Position().z, 7.9F);
}

TEST_F(RamTest, ARamWithoutItsSkinControllerFailsOnCreation) {
    SceneObject& object = SceneObject::Create("Bare ram");
    object.AddComponent<Ram>();
    EXPECT_THAT(TakeWarnings(), ::testing::ElementsAre(HasSubstr("Нет SkinController")));
}

TEST_F(RamTest, ARamWithoutItsAttackFailsOnCreationNamingWhatIsMissing) {
    SceneObject& object = SceneObject::Create("Unarmed ram");
    object.SetActive(false);
    object.AddComponent<OrderMachine>();
    object.AddComponent<StateMachine>();
    Tests::Scenarios::AddMover(object);
    auto& ram = object.AddComponent<Ram>();
    ram.skinController = object.AddComponent<VORKEngine::SkinController>();
    object.SetActive(true);
    EXPECT_THAT(TakeWarnings(), ::testing::ElementsAre(HasSubstr(
                                    "Ram of 'Unarmed ram' has no AttackComponent on its object")));
}

}  // namespace
