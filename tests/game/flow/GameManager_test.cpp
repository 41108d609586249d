#include "game/flow/GameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/behaviour/AttackTargetOrder.h"
#include "framework/presentation/SpecialEffect.h"
#include "game/army/TakeRamOrder.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentIssue.h"
#include "platform/scene/Transform.h"
#include "tests/game/flow/LevelWorld.h"

namespace FlowTests {
namespace {

using VORKEngine::OrderSystem::AttackTargetOrder;

using GameManagerTest = LevelWorld;

// Unit i is of kind unitsQueue[i mod 3]: the first three fill the pattern once, the army-size
// upgrade's fourth and fifth units start it over with a rammer and a rogue. Each unit stands in
// the spawn region with its first order: rammers go for the ram, the others for the castle.
TEST_F(GameManagerTest, FieldsTheArmyByThePatternAsTheArmySizeGrows) {
    Load();
    EXPECT_TRUE(manager->AllUnits().empty());
    Frame();
    EXPECT_EQ(Army(), (std::vector<std::string>{"Rammers", "Rogues", "Helicopters"}));
    EXPECT_EQ(manager->UnitsCount(), 3);

    auto armySize = Session("ArmySize");
    ASSERT_TRUE(armySize->BuyUp());
    ASSERT_TRUE(armySize->BuyUp());
    EXPECT_EQ(armySize->currentIntValue(), 5);
    EXPECT_EQ(manager->UnitsCount(), 5);
    EXPECT_EQ(Army(),
              (std::vector<std::string>{"Rammers", "Rogues", "Helicopters", "Rammers", "Rogues"}));
    EXPECT_EQ(Coins(), 100 - 10 - 20);

    const SceneObject& castleObject = castle->GetSceneObject();
    for (const auto& unit : manager->AllUnits()) {
        SCOPED_TRACE(unit->Name());
        const Platform::Vec3 at = unit->GetTransform().Position();
        EXPECT_LE(std::abs(at.x), 3.0F);
        EXPECT_LE(std::abs(at.z), 2.0F);
        OrderMachine& orders = OrdersOf(*unit);
        if (Kind(*unit) == "Rammers") {
            auto order = orders.GetCurrentOrder<TakeRamOrder>();
            ASSERT_NE(order, nullptr);
            EXPECT_EQ(order->traget, ram);
        } else {
            auto order = orders.GetCurrentOrder<AttackTargetOrder>();
            ASSERT_NE(order, nullptr);
            EXPECT_EQ(order->target, &castleObject);
            EXPECT_TRUE(order->isCheckRange);
        }
    }
    auto attack = OrdersOf(ram->GetSceneObject()).GetCurrentOrder<AttackTargetOrder>();
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->target, &castleObject);
}

// The starting money is added once, as the manager is made, before any location starts.
TEST_F(GameManagerTest, AddsTheStartingMoneyOnceWhenItIsMade) {
    Load();
    EXPECT_EQ(Coins(), 100);
    Frames(3);
    LocationManager::Instance().StartLocation(*LocationManager::Instance().Current());
    EXPECT_EQ(Coins(), 100);
}

// The location started again brings the ram a second attack order, behind the first, and no
// new units: the army already has as many as the upgrade allows.
TEST_F(GameManagerTest, StartingTheLocationAgainQueuesASecondAttackAndFieldsNobody) {
    Load();
    Frame();
    LocationManager& locations = LocationManager::Instance();
    locations.StartLocation(*locations.Current());
    const OrderMachine& ramOrders = OrdersOf(ram->GetSceneObject());
    EXPECT_NE(ramOrders.GetCurrentOrder<AttackTargetOrder>(), nullptr);
    ASSERT_EQ(ramOrders.GetOrdersQueue().size(), 1U);
    EXPECT_NE(dynamic_cast<const AttackTargetOrder*>(ramOrders.GetOrdersQueue()[0].get()), nullptr);
    EXPECT_EQ(Army(), (std::vector<std::string>{"Rammers", "Rogues", "Helicopters"}));
    for (const char* pool : {"Rammers", "Rogues", "Helicopters"}) {
        EXPECT_EQ(Pool::GetPool(pool).AssociatedCount(), 1) << pool;
    }
}

// Every speed or strength purchase shows one effect on every unit, from the matching pool; a
// pool with nothing more to give leaves the rest of the army without one.
TEST_F(GameManagerTest, ShowsAnUpgradeEffectOnEveryUnitWhileItsPoolHasOne) {
    Load();
    Frame();
    const struct {
        const char* upgrade;
        const char* pool;
        int shown;
    } purchases[] = {{"Strength", "StrengthEffects", 3}, {"Speed", "SpeedEffects", 2}};
    for (const auto& purchase : purchases) {
        SCOPED_TRACE(purchase.upgrade);
        ASSERT_TRUE(Session(purchase.upgrade)->BuyUp());
        const Pool& pool = Pool::GetPool(purchase.pool);
        EXPECT_EQ(pool.OutPoolCount(), purchase.shown);
        for (int i = 0; i < purchase.shown; ++i) {
            const auto& member = pool.GetAssociatedObjects()[static_cast<size_t>(i)];
            EXPECT_EQ(member->GetTransform().Parent(),
                      &manager->AllUnits()[static_cast<size_t>(i)]->GetTransform());
        }
    }
}

// A pattern of no kinds has no unit to field: the level does not load.
TEST_F(GameManagerTest, AnEmptyUnitsQueueFailsTheLoadAtTheField) {
    try {
        Load("[]");
        ADD_FAILURE() << "loaded without an error";
    } catch (const Platform::ContentError& e) {
        EXPECT_EQ(e.File(), Platform::Content::FilePath("scenes/Level"));
        EXPECT_EQ(e.Place(), "/objects/10/components/0/fields/unitsQueue");
        EXPECT_NE(std::string(e.what()).find("expected a list with at least one entry, got []"),
                  std::string::npos)
            << e.what();
    }
}

// The effect pools go by name, and a name no pool has would give an empty pool: the content
// check finds the typo.
TEST_F(GameManagerTest, TheContentCheckFindsAnEffectPoolThatNoContentDefines) {
    WriteLevel(R"(["Rammer"])", "SpeedEfects");
    const Platform::ContentCheckResult result = Platform::CheckContent();
    ASSERT_EQ(result.Errors(), 1U);
    const Platform::ContentIssue& issue = result.issues.front();
    EXPECT_EQ(issue.file, Platform::Content::FilePath("scenes/Level"));
    EXPECT_EQ(issue.place, "/objects/10/components/0/fields/speedEffectPoolName");
    EXPECT_NE(issue.problem.find("'SpeedEfects'"), std::string::npos) << issue.problem;
}

}  // namespace
}  // namespace FlowTests
