/*
 * Sends joy orders to a unit and checks the state and the skin animation that follow. MakeUnit
 * puts the state machine, the order machine and the skin on one object, with or without the
 * celebrating component, and keeps pointers to them for the tests. An order that becomes current
 * reaches the component, which moves the unit to the Joy state and plays the Victory clip. The
 * remaining tests cover what happens when the order has to wait, when the component is absent or
 * destroyed, and when a machine is missing.
 */
#include "game/army/JoyComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/behaviour/MoveOrder.h"
#include "framework/behaviour/OrderMachine.h"
#include "framework/behaviour/StateMachine.h"
#include "framework/presentation/SkinController.h"
#include "game/army/JoyOrder.h"
#include "platform/scene/Destroy.h"
#include "tests/framework/presentation/SkinWorld.h"

namespace SkinTests {
namespace {

using VORKEngine::SkinController;
using VORKEngine::OrderSystem::MoveOrder;
using VORKEngine::OrderSystem::OrderMachine;
using VORKEngine::StateSystem::StateMachine;

std::shared_ptr<MoveOrder> Move() {
    return std::make_shared<MoveOrder>(Platform::Vec3{1, 0, 0});
}

class JoyComponentTest : public SkinWorld {
protected:
    // A unit with its machines and a skin that has a victory clip; celebrating when asked.
    SceneObject& MakeUnit(bool celebrates) {
        SceneObject& unit = SceneObject::Create("Unit");
        // The unit stays inactive while it is put together, so that its components wake with their
        // neighbours present and the skin already linked.
        unit.SetActive(false);
        states = &unit.AddComponent<StateMachine>();
        orders = &unit.AddComponent<OrderMachine>();
        auto& controller = unit.AddComponent<SkinController>();
        skin = &MakeSkin("Skin", &Controller({{"Idle", 1.0F}, {"Victory", 2.0F}}), {"origin"},
                         &unit.GetTransform());
        controller.skin = skin;
        if (celebrates) {
            unit.AddComponent<JoyComponent>();
        }
        unit.SetActive(true);
        Frame();
        return unit;
    }

    StateMachine* states = nullptr;
    OrderMachine* orders = nullptr;
    Skin* skin = nullptr;
};

TEST_F(JoyComponentTest, AJoyOrderMakesTheUnitCelebrateAtTheVictoryClipsOwnSpeed) {
    MakeUnit(true);
    // Half speed is set beforehand, so the 1.0 expected below has to come from the celebration and
    // not from a default.
    skin->AnimationSpeed(0.5F);
    orders->SendOrderToQueue(std::make_shared<JoyOrder>());
    EXPECT_EQ(states->GetCurrentState(), "Joy");
    EXPECT_EQ(skin->CurrentAnimation(), "Victory");
    EXPECT_FLOAT_EQ(skin->AnimationSpeed(), 1.0F);
    Frames(2);
    EXPECT_EQ(AnimatorOf(*skin).CurrentStateName(), "Victory");
}

TEST_F(JoyComponentTest, AJoyOrderQueuedBehindMovesWaitsForTheLastOfThem) {
    MakeUnit(true);
    orders->SendOrderToQueue(Move());
    orders->SendOrderToQueue(Move());
    orders->SendOrderToQueue(std::make_shared<JoyOrder>());
    // The first move is current at once, with the second move and the joy order queued behind it.
    // Two completions therefore bring the joy order forward.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(states->GetCurrentState(), "Joy");
        EXPECT_EQ(skin->CurrentAnimation(), "None");
        orders->CompliteCurrentOrder();
    }
    EXPECT_EQ(states->GetCurrentState(), "Joy");
    EXPECT_EQ(skin->CurrentAnimation(), "Victory");
}

TEST_F(JoyComponentTest, TheCelebrationLastsUntilAnotherOrderReplacesIt) {
    MakeUnit(true);
    orders->SendOrderToQueue(std::make_shared<JoyOrder>());
    orders->SendOrderToQueue(Move());
    // Ten seconds pass with a move already waiting: neither time nor a queued order ends the
    // celebration.
    Frames(600);
    EXPECT_NE(orders->GetCurrentOrder<JoyOrder>(), nullptr);
    EXPECT_EQ(orders->GetOrdersQueue().size(), 1U);
    EXPECT_EQ(states->GetCurrentState(), "Joy");

    orders->SkipAndSendOrder(Move());
    EXPECT_NE(orders->GetCurrentOrder<MoveOrder>(), nullptr);
}

TEST_F(JoyComponentTest, AUnitThatDoesNotCelebrateKeepsTheJoyOrderAndQueuesBehindIt) {
    MakeUnit(false);
    orders->SendOrderToQueue(std::make_shared<JoyOrder>());
    orders->SendOrderToQueue(Move());
    Frames(60);
    // Nothing completes a joy order here, so it stays current and holds up the move behind it.
    EXPECT_NE(orders->GetCurrentOrder<JoyOrder>(), nullptr);
    EXPECT_EQ(orders->GetOrdersQueue().size(), 1U);
    EXPECT_EQ(states->GetCurrentState(), "None");
    EXPECT_EQ(skin->CurrentAnimation(), "None");
}

TEST_F(JoyComponentTest, OnceDestroyedTheComponentHearsNoMoreOrders) {
    SceneObject& unit = MakeUnit(true);
    // No frame runs between the destruction and the order, so the component has to stop listening
    // at once.
    Platform::Destroy(*unit.GetComponent<JoyComponent>());
    orders->SendOrderToQueue(std::make_shared<JoyOrder>());
    EXPECT_EQ(states->GetCurrentState(), "None");
    // Entering the state by hand checks the other path to the component, past the order machine:
    // the skin must not react to the state either.
    states->SetNextState("Joy");
    EXPECT_EQ(skin->CurrentAnimation(), "None");
}

TEST_F(JoyComponentTest, WithoutItsMachinesTheComponentOnlyWarns) {
    SceneObject& unit = SceneObject::Create("Bare");
    // The state machine is left out on purpose. The object is active, so the component wakes as it
    // is added and has warned by the next line.
    unit.AddComponent<OrderMachine>();
    unit.AddComponent<JoyComponent>();
    EXPECT_EQ(TakeWarnings(), (std::vector<std::string>{"JoyComponent on 'Bare' needs a "
                                                        "StateMachine and an OrderMachine "
                                                        "beside it"}));
    // The order machine does exist, so an order can still be sent; it has to pass without a
    // failure.
    unit.GetComponent<OrderMachine>()->SendOrderToQueue(std::make_shared<JoyOrder>());
}

}  // namespace
}  // namespace SkinTests
