/*
 * Checks how rammers take hold of a ram's carrying points, and how they let go again. Each test
 * builds its rams and rammers through RamWorld, sends orders and runs frames until the order queue
 * is empty. A point passes from Empty to Wait when it is promised, to Occupied when its rammer
 * hangs on, and back to Empty when the rammer leaves with nobody waiting. Checks made right after
 * an order, with no frame between, show that claims and releases take effect inside the order call
 * itself.
 */
#include "game/army/Rammer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/behaviour/DefaultStates.h"
#include "tests/game/army/RamWorld.h"

namespace {

using namespace RamTests;
using VORKEngine::StateSystem::DefaultStates;

class RammerTest : public RamWorld {
protected:
    // The unit alone would not do: a point in Wait already names the rammer that is still walking
    // to it.
    bool Holds(const Ram& ram, int point, const Rammer& rammer) const {
        const AttachModule::PointInfo& info =
            ram.attachModule.pointInfos[static_cast<size_t>(point)];
        return info.state == PointState::Occupied && info.targetUnit == &rammer.GetSceneObject();
    }
    // Points promised to or held by the rammer.
    int PointsOf(const Ram& ram, const Rammer& rammer) const {
        int count = 0;
        // Goes through all points instead of stopping at the first match, so a rammer with two
        // claims on one ram shows up as 2.
        for (const AttachModule::PointInfo& info : ram.attachModule.pointInfos) {
            count += info.targetUnit == &rammer.GetSceneObject() ? 1 : 0;
        }
        return count;
    }
    void MoveTo(Rammer& rammer, Vec3 point) {
        // The order is queued, so it starts at once only for a rammer without a current order;
        // behind a running one it waits its turn. Tests that must interrupt use SkipAndSendOrder
        // instead.
        OrdersOf(rammer).SendOrderToQueue(std::make_shared<MoveOrder>(point));
    }
    // Looks at orders only: a rammer hanging on a ram counts as idle, and so does one left without
    // a free point.
    bool Idle(const Rammer& rammer) const { return OrdersOf(rammer).CurrentOrderIsNull(); }
    // Sends the rammer to the ram and waits until it hangs on.
    void Carry(Ram& ram, Rammer& rammer) {
        TakeRam(rammer, ram);
        // A failed ASSERT leaves only this helper. The calling test runs on, already marked as
        // failed, with a rammer that may not be on the ram.
        ASSERT_TRUE(FramesUntil([&] { return Idle(rammer); }, 300));
    }
};

TEST_F(RammerTest, RammersTakePointsInIndexOrderWalkThereAndHangOnIdle) {
    Ram& ram = BuildRam();
    std::vector<Rammer*> rammers = BuildRammers(2, {-3, 0, -6}, {6, 0, 0});
    for (Rammer* rammer : rammers) {
        TakeRam(*rammer, ram);
    }
    // Both claims are made before any frame runs, so the order of sending decides who gets which
    // point, not who is nearer or arrives first.
    EXPECT_EQ(rammers[0]->TargetTakePoint(), ram.attachModule.points[0].Get());
    EXPECT_EQ(rammers[1]->TargetTakePoint(), ram.attachModule.points[1].Get());
    EXPECT_EQ(StateOf(ram, 0), PointState::Wait);
    EXPECT_EQ(StatesOf(*rammers[0]).GetCurrentState(), DefaultStates::MOVE);
    EXPECT_EQ(SkinOf(*rammers[0]).CurrentAnimation(), "Move");

    ASSERT_TRUE(FramesUntil([&] { return Idle(*rammers[0]) && Idle(*rammers[1]); }, 300));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Rammer& rammer = *rammers[static_cast<size_t>(i)];
        EXPECT_TRUE(Holds(ram, i, rammer));
        EXPECT_EQ(StatesOf(rammer).GetCurrentState(), DefaultStates::IDLE);
        // Standing ram: the carrier rests.
        EXPECT_EQ(SkinOf(rammer).CurrentAnimation(), "Idle");
        // Being a child of the point is what carries the rammer along when the ram moves.
        EXPECT_EQ(rammer.GetTransform().Parent(), ram.attachModule.points[i].Get());
    }
    // Point 0 is held, and that lets the ram move; with point 1 alone the factor would stay 0.
    EXPECT_EQ(MoverOf(ram).SpeedFactor(), 1);
}

TEST_F(RammerTest, ARammerJoiningAMovingRamPushesWithTheOthers) {
    Ram& ram = BuildRam();
    // Held at once without a walk, point 0 makes the ram mobile and leaves point 1 as the next
    // free one for the late rammer.
    Hold(ram, BuildRammer({0, 0, -8}), 0);
    // At the default speed of 1.5 a way of 20 takes over 13 seconds, so the ram is still moving
    // when the late rammer, at speed 6, catches up.
    OrdersOf(ram).SendOrderToQueue(std::make_shared<MoveOrder>(Vec3{0, 0, 20}));
    Rammer& late = BuildRammer({3, 0, -3});
    TakeRam(late, ram);
    ASSERT_TRUE(FramesUntil([&] { return Idle(late); }, 600));
    EXPECT_TRUE(Holds(ram, 1, late));
    EXPECT_EQ(SkinOf(late).CurrentAnimation(), "Move");
    // It rides the ram from then on, at most a step of the ram behind its point.
    Frames(2);
    const Vec3 offset = late.GetTransform().Position() - PointAt(ram, 1);
    Frames(30);
    // The offset is compared with its earlier value instead of zero: a small gap from the moment
    // of hanging on is allowed, but it must not grow while the ram moves.
    ExpectNear(late.GetTransform().Position() - PointAt(ram, 1), offset, 1e-3F);
    EXPECT_LT(offset.Length(), 0.03F);
}

TEST_F(RammerTest, AMoveOrderWhileWalkingToAPointGivesThePointBack) {
    Ram& ram = BuildRam();
    Rammer& rammer = BuildRammer({-3, 0, -6});
    TakeRam(rammer, ram);
    Frames(5);
    // Skipping ends the walk to the point now; a queued move would begin only after the rammer had
    // hung on.
    OrdersOf(rammer).SkipAndSendOrder(std::make_shared<MoveOrder>(Vec3{5, 0, -6}));
    EXPECT_EQ(StateOf(ram, 0), PointState::Empty);
    EXPECT_EQ(ram.attachModule.pointInfos[0].targetUnit, nullptr);
    EXPECT_EQ(rammer.TargetTakePoint(), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Idle(rammer); }, 300));
    ExpectNear(rammer.GetTransform().Position(), {5, 0, -6}, 0.07F);
    EXPECT_TRUE(ram.attachModule.IsAllPointEmpty());
}

TEST_F(RammerTest, AMoveOrderTakesACarrierOffTheRam) {
    Ram& ram = BuildRam();
    Rammer& rammer = BuildRammer({-3, 0, -6});
    Carry(ram, rammer);
    // The rammer's take order is over once it hangs on, so this move starts at once and the checks
    // below need no frame.
    MoveTo(rammer, {4, 0, 4});
    EXPECT_EQ(StateOf(ram, 0), PointState::Empty);
    EXPECT_EQ(rammer.GetTransform().Parent(), nullptr);
    // The only carrier has left, so the ram is immobile again.
    EXPECT_EQ(MoverOf(ram).SpeedFactor(), 0);
    ASSERT_TRUE(FramesUntil([&] { return Idle(rammer); }, 300));
    ExpectNear(rammer.GetTransform().Position(), {4, 0, 4}, 0.07F);
}

// Arrival at the end of the move is not arrival at the point promised by the next order.
TEST_F(RammerTest, ATakeRamOrderAfterAMoveWalksToItsPointInsteadOfJumping) {
    Ram& ram = BuildRam();
    Rammer& rammer = BuildRammer({-6, 0, -6});
    MoveTo(rammer, {-3, 0, -6});
    TakeRam(rammer, ram);
    // Wait appears once the first move is done and the take order has claimed point 0. The rammer
    // is then near (-3, 0, -6) and the point at (-0.4, 0, -0.5), about 6 apart, so a distance
    // under 1 would mean it had been put there without walking.
    ASSERT_TRUE(FramesUntil([&] { return StateOf(ram, 0) == PointState::Wait; }, 300));
    EXPECT_EQ(rammer.GetTransform().Parent(), nullptr);
    EXPECT_GT(Platform::Vec3::Distance(rammer.GetTransform().Position(), PointAt(ram, 0)), 1.0F);
    ASSERT_TRUE(FramesUntil([&] { return Idle(rammer); }, 300));
    EXPECT_TRUE(Holds(ram, 0, rammer));
}

TEST_F(RammerTest, ARammerSentToAnotherRamLetsGoOfTheFirst) {
    Ram& first = BuildRam();
    Ram& second = BuildRam({.name = "Second ram", .position = {6, 0, 0}});
    Rammer& rammer = BuildRammer({-3, 0, -6});
    Carry(first, rammer);
    OrdersOf(rammer).SkipAndSendOrder(std::make_shared<TakeRamOrder>(second));
    EXPECT_EQ(PointsOf(first, rammer), 0);
    // The old claim is dropped and the new one made in the same call, so the rammer is not counted
    // on both rams.
    EXPECT_EQ(rammer.TargetRam(), &second);
    ASSERT_TRUE(FramesUntil([&] { return Idle(rammer); }, 300));
    EXPECT_TRUE(Holds(second, 0, rammer));
    EXPECT_EQ(PointsOf(second, rammer), 1);
}

// The army-size upgrade may field more rammers than the ram has points.
TEST_F(RammerTest, ARammerFindingNoFreePointStandsIdleUntilOneComesFree) {
    Ram& ram = BuildRam({.points = 2});
    std::vector<Rammer*> rammers = BuildRammers(3, {-3, 0, -6}, {3, 0, 0});
    for (Rammer* rammer : rammers) {
        TakeRam(*rammer, ram);
    }
    Rammer& spare = *rammers[2];
    // The take order ends although no point was given; the wish for one outlives it, as the end of
    // this test shows.
    EXPECT_TRUE(Idle(spare));
    EXPECT_EQ(StatesOf(spare).GetCurrentState(), DefaultStates::IDLE);
    EXPECT_EQ(PointsOf(ram, spare), 0);
    ASSERT_TRUE(FramesUntil([&] { return Idle(*rammers[0]) && Idle(*rammers[1]); }, 300));
    ExpectNear(spare.GetTransform().Position(), {3, 0, -6});

    MoveTo(*rammers[0], {-3, 0, -9});
    // Point 0 goes straight from the leaving rammer to the waiting one within the order call, so
    // it is already promised before the next frame.
    EXPECT_EQ(ram.attachModule.pointInfos[0].targetUnit, &spare.GetSceneObject());
    ASSERT_TRUE(FramesUntil([&] { return Idle(spare); }, 300));
    EXPECT_TRUE(Holds(ram, 0, spare));
}

TEST_F(RammerTest, ARammerGivenSomethingElseToDoStopsWaitingForAPoint) {
    Ram& ram = BuildRam({.points = 2});
    std::vector<Rammer*> rammers = BuildRammers(3, {-3, 0, -6}, {3, 0, 0});
    for (Rammer* rammer : rammers) {
        TakeRam(*rammer, ram);
    }
    // The spare has no current order, so the move starts at once and must also cancel its wait for
    // a point.
    MoveTo(*rammers[2], {6, 0, -6});
    ASSERT_TRUE(FramesUntil([&] { return Idle(*rammers[0]) && Idle(*rammers[2]); }, 300));
    MoveTo(*rammers[0], {-3, 0, -9});
    // Had the spare still been waiting, point 0 would have been promised to it here and its state
    // would be Wait.
    EXPECT_EQ(StateOf(ram, 0), PointState::Empty);
}

TEST_F(RammerTest, ARammerWithoutASkinControllerFailsOnCreation) {
    SceneObject& object = SceneObject::Create("Bare rammer");
    object.SetActive(false);
    object.AddComponent<OrderMachine>();
    object.AddComponent<StateMachine>();
    Tests::Scenarios::AddMover(object);
    object.AddComponent<Rammer>();
    // Creation runs on activation, when the order machine, state machine and mover are all in
    // place, so the skin controller is the one part left to complain about.
    object.SetActive(true);
    EXPECT_THAT(TakeWarnings(),
                ::testing::ElementsAre(::testing::HasSubstr(
                    "Rammer of 'Bare rammer' has no SkinController on its object")));
}

}  // namespace
