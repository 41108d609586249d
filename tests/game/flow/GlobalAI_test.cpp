#include "game/flow/GlobalAI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/behaviour/MoveOrder.h"
#include "framework/behaviour/Order.h"
#include "game/army/JoyOrder.h"
#include "game/army/TakeRamOrder.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Transform.h"
#include "tests/game/flow/LevelWorld.h"

namespace FlowTests {
namespace {

using Platform::Vec3;
using VORKEngine::OrderSystem::IdleOrder;
using VORKEngine::OrderSystem::MoveOrder;
using VORKEngine::OrderSystem::Order;

// "Move x y z", "Idle", "Joy", "TakeRam" or "Attack" for an order.
std::string Name(const Order& order) {
    if (const auto* move = dynamic_cast<const MoveOrder*>(&order)) {
        const Vec3 at = move->target;
        return "Move " + std::to_string(static_cast<int>(at.x)) + " " +
               std::to_string(static_cast<int>(at.y)) + " " +
               std::to_string(static_cast<int>(at.z));
    }
    if (dynamic_cast<const JoyOrder*>(&order) != nullptr) {
        return "Joy";
    }
    if (dynamic_cast<const TakeRamOrder*>(&order) != nullptr) {
        return "TakeRam";
    }
    if (dynamic_cast<const IdleOrder*>(&order) != nullptr) {
        return order.IsNull() ? "none" : "Idle";
    }
    return "Attack";
}

// The current order, then those waiting behind it.
std::vector<std::string> Orders(const OrderMachine& orders) {
    std::vector<std::string> names{Name(*orders.GetCurrentOrder())};
    for (const std::shared_ptr<Order>& waiting : orders.GetOrdersQueue()) {
        names.push_back(Name(*waiting));
    }
    return names;
}

class GlobalAITest : public LevelWorld {
protected:
    // A rammer, a rogue and a helicopter in the field; the rogue has a move waiting behind its
    // attack.
    void SetUp() override {
        LevelWorld::SetUp();
        Load();
        Frame();
        ASSERT_EQ(march->AllUnit().size(), 3U);
        rammer = march->AllUnit()[0].Get();
        rogue = march->AllUnit()[1].Get();
        helicopter = march->AllUnit()[2].Get();
        OrdersOf(*rogue).SendOrderToQueue(std::make_shared<MoveOrder>(Vec3{5, 0, 5}));
    }

    SceneObject* rammer = nullptr;
    SceneObject* rogue = nullptr;
    SceneObject* helicopter = nullptr;
};

// At the castle's death the ram and the rogue drop what they were doing and follow the way in,
// the helicopter stops and the rammer keeps carrying; 3.7 s later everyone but the helicopter
// walks back out to a point of the win region and celebrates there, the ram stays inside.
TEST_F(GlobalAITest, TheArmyMarchesInAtTheCastlesFallAndComesOutToCelebrate) {
    const std::vector<std::string> path = {"Move 0 0 18", "Move 0 0 21", "Move 0 0 24"};
    castle->Kill(nullptr);
    EXPECT_EQ(Orders(OrdersOf(ram->GetSceneObject())), path);
    EXPECT_EQ(Orders(OrdersOf(*rogue)), path);
    EXPECT_EQ(Orders(OrdersOf(*helicopter)), std::vector<std::string>{"Idle"});
    EXPECT_EQ(Orders(OrdersOf(*rammer)), std::vector<std::string>{"TakeRam"});

    // 3.7 s are 222 frames; the frame that ends the wait may be one later, as the clock adds up.
    for (int frame = 1; frame < 222; ++frame) {
        Frame();
        ASSERT_EQ(Orders(OrdersOf(*rogue)), path) << frame;
    }
    for (int frame = 0; frame < 2 && Orders(OrdersOf(*rogue)) == path; ++frame) {
        Frame();
    }
    for (SceneObject* unit : {rammer, rogue}) {
        SCOPED_TRACE(unit->Name());
        const OrderMachine& orders = OrdersOf(*unit);
        ASSERT_EQ(Orders(orders).size(), 4U);
        EXPECT_EQ(Orders(orders)[0], "Move 0 0 24");
        EXPECT_EQ(Orders(orders)[1], "Move 0 0 18");
        EXPECT_EQ(Orders(orders)[3], "Joy");
        const Vec3 gathering = dynamic_cast<const MoveOrder&>(*orders.GetOrdersQueue()[1]).target;
        EXPECT_LE(std::abs(gathering.x - 10), 2.0F);
        EXPECT_LE(std::abs(gathering.z - 10), 2.0F);
    }
    EXPECT_EQ(Orders(OrdersOf(*helicopter)), std::vector<std::string>{"Idle"});
    EXPECT_EQ(Orders(OrdersOf(ram->GetSceneObject())), path);
}

// Started again, the location keeps one march per fall: the castle's death is heard once.
TEST_F(GlobalAITest, StartingTheLocationAgainMovesTheSubscriptionWithoutDoublingIt) {
    const size_t listeners = castle->OnDead.Count();
    LocationManager::Instance().StartLocation(*LocationManager::Instance().Current());
    EXPECT_EQ(castle->OnDead.Count(), listeners);
    EXPECT_EQ(march->CurrentCastle(), castle->GetComponent<Castle>());
}

}  // namespace
}  // namespace FlowTests
