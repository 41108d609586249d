/*
 * Gives an army its first attack orders as the scene starts and checks who receives them. The
 * fixture builds three shooters and the component that holds the list, but leaves target and list
 * empty. A test fills them in before the first frame, because the orders are sent during that
 * frame. Two helpers then tell a unit that has set out from one that was left alone.
 */
#include "game/army/OpeningOrders.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/behaviour/AttackTargetOrder.h"
#include "tests/game/army/ArmyWorld.h"
#include "tests/support/army/Army.h"

namespace GameTests {
namespace {

namespace Scenarios = Tests::Scenarios;
using VORKEngine::OrderSystem::AttackTargetOrder;

// A rogue and a helicopter in line with the target, a rogue behind them that nobody lists, and
// the opening orders of the army, given as the scene starts.
class OpeningOrdersTest : public ShooterWorld {
protected:
    OpeningOrdersTest() : ShooterWorld("Arrows") {}

    void SetUp() override {
        ShooterWorld::SetUp();
        rogue = Scenarios::BuildRogue({}, {0.0F, 0.0F, 0.0F}, *clips);
        helicopter = Scenarios::BuildHelicopter({}, {0.0F, 0.0F, -2.0F}, *clips);
        bystander = Scenarios::BuildRogue({}, {0.0F, 0.0F, -4.0F}, *clips);
        opening = &SceneObject::Create("Army").AddComponent<OpeningOrders>();
    }

    static void ExpectSentAt(const Scenarios::ShooterUnit& unit, const SceneObject& aimed) {
        SCOPED_TRACE(unit.unit.object->Name());
        const std::shared_ptr<AttackTargetOrder> order =
            unit.unit.orders->GetCurrentOrder<AttackTargetOrder>();
        // The checks below read through the order, so a missing one ends this helper here.
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->target, &aimed);
        EXPECT_EQ(unit.behaviour->attackTarget, &aimed);
        EXPECT_EQ(State(unit), "Move");
    }

    static void ExpectNoOrder(const Scenarios::ShooterUnit& unit) {
        SCOPED_TRACE(unit.unit.object->Name());
        // An order could also be waiting unstarted, so both the current order and the queue have
        // to be empty.
        EXPECT_TRUE(unit.unit.orders->CurrentOrderIsNull());
        EXPECT_TRUE(unit.unit.orders->GetOrdersQueue().empty());
        EXPECT_NE(State(unit), "Move");
    }

    Scenarios::ShooterUnit rogue;
    Scenarios::ShooterUnit helicopter;
    Scenarios::ShooterUnit bystander;
    OpeningOrders* opening = nullptr;
};

TEST_F(OpeningOrdersTest, EveryListedShooterSetsOutAgainstTheTargetAndNoOtherDoes) {
    opening->target = target.object;
    // The empty entry stands in the middle to show that it is skipped and that the shooter after
    // it still gets its order.
    opening->shooters = {rogue.behaviour, nullptr, helicopter.behaviour};
    Frame();
    ExpectSentAt(rogue, *target.object);
    ExpectSentAt(helicopter, *target.object);
    ExpectNoOrder(bystander);
    // One order each, however many frames follow.
    Frame();
    // A repeated order would wait behind the first, so an empty queue shows that the orders went
    // out once.
    EXPECT_TRUE(rogue.unit.orders->GetOrdersQueue().empty());
    EXPECT_TRUE(helicopter.unit.orders->GetOrdersQueue().empty());
}

TEST_F(OpeningOrdersTest, WithoutATargetTheShootersAreLeftWithoutOrders) {
    opening->shooters = {rogue.behaviour, helicopter.behaviour};
    Frame();
    ExpectNoOrder(rogue);
    ExpectNoOrder(helicopter);
}

}  // namespace
}  // namespace GameTests
