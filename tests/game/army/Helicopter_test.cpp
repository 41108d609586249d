/*
 * Drives a helicopter through attack and move orders and checks how it flies while it shoots. The
 * fixture places it at z 7 with a wandering radius of 2 and a slow factor of 0.25, and the tests
 * look for these numbers in its hover points and its mover. An attack fixes the centre of the
 * hover square and random draws pick points inside it. Once a move order takes over, the mover is
 * back at full speed.
 */
#include "game/army/Helicopter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "framework/behaviour/AttackTargetOrder.h"
#include "framework/behaviour/MoveOrder.h"
#include "platform/core/Random.h"
#include "tests/game/army/ArmyWorld.h"
#include "tests/support/army/Army.h"
#include "tests/support/scenarios/Target.h"

namespace GameTests {
namespace {

namespace Scenarios = Tests::Scenarios;
using VORKEngine::OrderSystem::AttackTargetOrder;
using VORKEngine::OrderSystem::MoveOrder;

// A helicopter already within reach of the target, far from the point it last flew to (none:
// the origin).
class HelicopterTest : public ShooterWorld {
protected:
    HelicopterTest() : ShooterWorld("Rockets") {}

    void SetUp() override {
        ShooterWorld::SetUp();
        unit = Scenarios::BuildHelicopter({.unit = {}, .poolName = "Rockets"}, {0.0F, 0.0F, 7.0F},
                                          *clips);
        helicopter = static_cast<Helicopter*>(unit.behaviour);
        helicopter->wanderingRadius = 2.0F;
        helicopter->slowmovefactor = 0.25F;
        Frame();
    }

    void Attack() { ShooterWorld::Attack(unit, target.object); }

    Scenarios::ShooterUnit unit;
    Helicopter* helicopter = nullptr;
};

TEST_F(HelicopterTest, WhileAttackingItHoversSlowlyWithinTheSquareAroundWhereTheAttackBegan) {
    Attack();
    EXPECT_EQ(unit.unit.states->GetCurrentState(), "Attack");
    EXPECT_EQ(unit.skin->CurrentAnimation(), "Attack");
    EXPECT_FLOAT_EQ(unit.unit.mover->SpeedFactor(), 0.25F);
    ExpectNear(helicopter->attackPosition, {0.0F, 0.0F, 7.0F});

    // Being a set, it counts a point held over many frames once.
    std::set<std::pair<float, float>> points;
    for (int frame = 0; frame < 600; ++frame) {
        Frame();
        const Vec3 point = helicopter->moveTarget;
        points.insert({point.x, point.z});
        // The radius of 2 is the whole side of the square: (r - 0.5) * 2 lies between -1 and 1,
        // added to x 0 and z 7.
        EXPECT_LE(std::abs(point.x), 1.0F);
        EXPECT_LE(std::abs(point.z - 7.0F), 1.0F);
        EXPECT_EQ(point.y, 0.0F);
        const Vec3 at = unit.unit.object->GetTransform().Position();
        // The body gets 0.1 of slack beyond the square that its points must keep to.
        ASSERT_LE(std::abs(at.x), 1.1F) << "frame " << frame;
        ASSERT_LE(std::abs(at.z - 7.0F), 1.1F) << "frame " << frame;
    }
    // 0.025 a frame over at most 1.4: a new point every minute fraction of the run.
    EXPECT_GT(points.size(), 5U);

    unit.unit.orders->ChangeCurrentOrder(std::make_shared<MoveOrder>(Vec3{0.0F, 0.0F, 0.0F}),
                                         false);
    EXPECT_EQ(unit.unit.states->GetCurrentState(), "Move");
    EXPECT_FLOAT_EQ(unit.unit.mover->SpeedFactor(), 1.0F);
}

// Without an animator the skin draws no salt, and the hover points are the run's draws alone.
TEST_F(HelicopterTest, ItsHoverPointsAreTheRunsRandomDrawsInTurn) {
    unit.skin->animator = nullptr;
    // Seeding twice with the same number replays the sequence for the helicopter. The first draw
    // of a pair gives x and the second z, so another draw in between or a swapped order breaks the
    // match. With r1 = 0.75, x is 0.5.
    Platform::Random::Seed(7);
    std::vector<std::pair<float, float>> expected;
    for (int i = 0; i < 5; ++i) {
        const float r1 = Platform::Random::Value();
        const float r2 = Platform::Random::Value();
        expected.emplace_back((r1 - 0.5F) * 2.0F, 7.0F + (r2 - 0.5F) * 2.0F);
    }
    Platform::Random::Seed(7);
    Attack();
    std::vector<std::pair<float, float>> drawn;
    for (int frame = 0; frame < 1200 && drawn.size() < expected.size(); ++frame) {
        Frame();
        const std::pair<float, float> point{helicopter->moveTarget.x, helicopter->moveTarget.z};
        // The centre of the square, (0, 7), is where the attack begins and not a drawn point, so
        // it is passed over; a point held for several frames is recorded once.
        if (point != std::pair<float, float>{0.0F, 7.0F} &&
            (drawn.empty() || drawn.back() != point)) {
            drawn.push_back(point);
        }
    }
    EXPECT_EQ(drawn, expected);
}

TEST_F(HelicopterTest, AShotAtATargetWithoutHealthLeftGoesToTheNextOrder) {
    unit.unit.orders->SendOrdersToQueue(
        std::vector<std::shared_ptr<VORKEngine::OrderSystem::Order>>{
            std::make_shared<AttackTargetOrder>(target.object, true),
            std::make_shared<MoveOrder>(Vec3{0.0F, 0.0F, 0.0F})});
    // The target dies after the orders are queued, so the attack has been accepted and has to give
    // way to the move by itself.
    target.health->Kill(nullptr);
    Frames(60);
    EXPECT_EQ(unit.unit.states->GetCurrentState(), "Move");
    EXPECT_NE(unit.unit.orders->GetCurrentOrder<MoveOrder>(), nullptr);
    EXPECT_FLOAT_EQ(unit.unit.mover->SpeedFactor(), 1.0F);
}

}  // namespace
}  // namespace GameTests
