/*
 * Plays a small campaign through its first siege with one bought unit, starts the second location,
 * then checks how the army was reset and how it fights. The first half reads positions and current
 * orders right after StartLocation, before another frame runs, so it sees the reset itself and not
 * what the units make of it. The second half steps frames and gathers evidence on the way, because
 * an attack state or a full set of carriers need not last until the end. RamBlows listens to the
 * castle's damage event and ends that loop at the ram's first hit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "framework/behaviour/AttackTargetOrder.h"
#include "framework/behaviour/OrderMachine.h"
#include "framework/behaviour/StateMachine.h"
#include "framework/economy/Upgrade.h"
#include "framework/economy/UpgradeSession.h"
#include "game/army/Ram.h"
#include "game/army/RamWeapon.h"
#include "game/army/Rammer.h"
#include "game/army/TakeRamOrder.h"
#include "game/flow/GameManager.h"
#include "game/locations/LocationManager.h"
#include "game/ui/UIManager.h"
#include "platform/scene/Transform.h"
#include "tests/app/CampaignTest.h"

namespace {

using Platform::SceneObject;
using VORKEngine::OrderSystem::AttackTargetOrder;
using VORKEngine::OrderSystem::OrderMachine;

// Counts the damage events dealt by an object that has a RamWeapon; a null dealer or another unit
// adds nothing. The handler is bound to this object's address, so it has to outlive the
// subscription.
struct RamBlows {
    int count = 0;
    void Damaged(VORKEngine::HealthComponent&, SceneObject* by, float) {
        count += by != nullptr && by->GetComponent<RamWeapon>() != nullptr ? 1 : 0;
    }
};
using DamagedHandler = decltype(VORKEngine::HealthComponent::OnDamaged)::Handler;

// Money for one more unit: two rammers, a rogue and a helicopter.
class CampaignArmyTest : public AppTests::CampaignTest {
protected:
    Tests::CampaignSpec Spec() const override {
        Tests::CampaignSpec spec;
        spec.startedMoney = 100;
        return spec;
    }
};

// Won at the first location, the army starts the second siege as a new one would: everyone in
// the new spawn region with nothing but a first order, no carrier left on the ram, the ram
// there too. Then every rogue and the helicopter attack the new castle, the rammers take the
// ram up to it and it strikes.
TEST_F(CampaignArmyTest, TheArmyFightsTheNextSiegeAsItFoughtTheFirst) {
    LoadCampaign();
    Frame();
    const GameManager& game = *Tests::GetObject("Flow").GetComponent<GameManager>();
    // The purchase makes the army four units strong. With the two rammers asserted further down,
    // that leaves two units expected to attack.
    ASSERT_TRUE(game.countUpgrade->GetSession()->BuyUp());
    ASSERT_EQ(game.AllUnits().size(), 4U);
    const VORKEngine::UI::PopUpWindow& victory = *UIManager::Instance().VICTORY;
    // Looks for the window once every 60 frames and gives up after 120 * 60 = 7200 frames, so the
    // assertion below is what tells a victory from a timeout.
    for (int second = 0; second < 120 && !victory.IsOpened(); ++second) {
        Frames(60);
    }
    ASSERT_TRUE(victory.IsOpened());

    Location& next = LocationNumber(2);
    LocationManager::Instance().StartLocation(next);
    Ram& ram = *Tests::GetObject("Ram").GetComponent<Ram>();
    const SceneObject& castle = next.Castle()->GetSceneObject();
    const Platform::Vec3 spawn = next.Spawner()->GetCenter();
    EXPECT_EQ(ram.GetTransform().Position(), spawn);
    EXPECT_EQ(ram.attachModule.AttachedUnitCount(), 0);
    int rammers = 0;
    for (const auto& unit : game.AllUnits()) {
        SCOPED_TRACE(unit->Name());
        const Platform::Vec3 at = unit->GetTransform().Position();
        // Units are spread around the centre, so only the distance is bounded: with spawn.x at 10,
        // any x from 2 to 18 passes. The ram, in contrast, must stand exactly on the centre.
        EXPECT_LE(std::abs(at.x - spawn.x), 8.0F);
        EXPECT_LE(std::abs(at.z - spawn.z), 4.0F);
        const OrderMachine& orders = *unit->GetComponent<OrderMachine>();
        EXPECT_TRUE(orders.GetOrdersQueue().empty());
        if (unit->GetComponent<Rammer>() != nullptr) {
            ++rammers;
            EXPECT_EQ(unit->GetTransform().Parent(), nullptr);
            const auto take = orders.GetCurrentOrder<TakeRamOrder>();
            ASSERT_NE(take, nullptr);
            EXPECT_EQ(take->traget, &ram);
        } else {
            const auto attack = orders.GetCurrentOrder<AttackTargetOrder>();
            ASSERT_NE(attack, nullptr);
            EXPECT_EQ(attack->target, &castle);
        }
    }
    ASSERT_EQ(rammers, 2);

    RamBlows blows;
    CastleOf(next).OnDamaged.Add(DamagedHandler::Bind<&RamBlows::Damaged>(&blows));
    std::set<const SceneObject*> attacked;
    int carried = 0;
    for (int frame = 0; frame < 60 * 60 && blows.count == 0; ++frame) {
        Frame();
        // Keeps the highest number seen, since the count in the last frame may be lower than the
        // peak.
        carried = std::max(carried, ram.attachModule.AttachedUnitCount());
        for (const auto& unit : game.AllUnits()) {
            const auto* states = unit->GetComponent<VORKEngine::StateSystem::StateMachine>();
            if (unit->GetComponent<Rammer>() == nullptr && states->GetCurrentState() == "Attack") {
                attacked.insert(unit.Get());
            }
        }
    }
    // The castle outlives this local counter, so the handler must go before the test returns.
    // Remove is given an equal handler, built again from the same method and object.
    CastleOf(next).OnDamaged.Remove(DamagedHandler::Bind<&RamBlows::Damaged>(&blows));
    // The set holds each unit once however many frames it attacked, so its size can be compared
    // with the army less its two rammers.
    EXPECT_EQ(attacked.size(), game.AllUnits().size() - 2);
    EXPECT_EQ(carried, 2);
    EXPECT_GT(ram.GetTransform().Position().z, spawn.z + 30);
    EXPECT_GT(blows.count, 0);
    EXPECT_LT(CastleOf(next).HP(), CastleOf(next).hpMax);
}

}  // namespace
