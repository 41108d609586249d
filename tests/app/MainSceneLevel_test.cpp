#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/MainScene.h"
#include "framework/behaviour/MoveOrder.h"
#include "framework/behaviour/OrderMachine.h"
#include "framework/behaviour/StateMachine.h"
#include "framework/economy/CurrencySession.h"
#include "framework/economy/CurrencyType.h"
#include "framework/economy/UpgradeButton.h"
#include "framework/economy/UpgradeSession.h"
#include "framework/presentation/SpecialEffect.h"
#include "framework/presentation/ui/PopUpWindow.h"
#include "framework/units/HealthComponent.h"
#include "game/army/JoyOrder.h"
#include "game/army/Ram.h"
#include "game/flow/GameManager.h"
#include "game/flow/King.h"
#include "game/flow/UnitEnterTrigger.h"
#include "game/locations/LocationManager.h"
#include "game/regions/GameRegion2D.h"
#include "game/ui/UIManager.h"
#include "platform/content/Content.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "tests/app/AuthoredContentTest.h"
#include "tests/app/MenuPick.h"
#include "tests/support/content/FindObject.h"

namespace {

using Platform::SceneObject;
using VORKEngine::HealthComponent;
using VORKEngine::OrderSystem::MoveOrder;
using VORKEngine::OrderSystem::OrderMachine;

constexpr float kFrame = 1.0F / 60;

// What the level did and when, in game time: the castle's fall, the first entry into it, and
// the first frame at which the door's effect, the army's way out, the king's throw and the
// victory window were seen. The gold expected is kept alongside the game's own: every hit adds
// its damage, every purchase takes its price, in the order the game does both.
struct Record {
    std::optional<float> fall;
    std::optional<float> entry;
    std::optional<float> door;
    std::optional<float> exit;
    std::optional<float> king;
    std::optional<float> victory;
    double gold = 0.0;
    float damage = 0.0F;
    int hits = 0;
    int purchases = 0;
    // Right after the fall: the ram's first move of the march, and every rogue's.
    std::vector<Platform::Vec3> marchTargets;

    void Damaged(HealthComponent& /*castle*/, SceneObject* /*by*/, float hit) {
        gold += static_cast<double>(hit);
        damage += hit;
        ++hits;
    }
    void Entered(UnitEnterTrigger& /*trigger*/) {
        if (!entry) {
            entry = Platform::Time::Now();
        }
    }
};

// The authored level from its first frame, played as a player would: the upgrade buttons are
// clicked whenever they take a click, until the castle falls.
class MainSceneLevelTest : public AppTests::AuthoredContentTest {
protected:
    void SetUp() override {
        AuthoredContentTest::SetUp();
        App::Options options;
        options.seed = 3;
        ASSERT_NE(App::LoadMainScene(options, false), nullptr);
        Frame();
        AppTests::PickTheFirstLocation();
        locations = Tests::GetObject("Level").GetComponent<LocationManager>();
        manager = Tests::GetObject("Level").GetComponent<GameManager>();
        gold =
            Platform::Content::LoadAsset<VORKEngine::CurrencyType>("resources/Gold").GetSession();
        record.gold = gold->Quantity();
        UnitEnterTrigger::OnUnitEntry.Add<&Record::Entered>(&record);
    }
    void TearDown() override {
        UnitEnterTrigger::OnUnitEntry.Remove<&Record::Entered>(&record);
        if (castle != nullptr) {
            castle->OnDamaged.Remove<&Record::Damaged>(&record);
        }
        AuthoredContentTest::TearDown();
    }

    // Each button the gold allows, clicked the way the pointer clicks it.
    void Shop() {
        for (const char* name : {"Army Upgrade", "Strength Upgrade", "Speed Upgrade"}) {
            SceneObject& seller = Tests::GetObject(name);
            auto& button = *seller.GetComponent<Platform::Button>();
            const auto session =
                seller.GetComponent<VORKEngine::UpgradeButton>()->upgrade->GetSession();
            const double price = session->GetNextLevelPrice();
            const int32_t level = session->Level();
            button.Click();
            if (session->Level() != level) {
                record.gold -= price;
                ++record.purchases;
            }
        }
    }

    void Watch() {
        const float now = Platform::Time::Now();
        const ::Castle& fallen = *locations->Current()->Castle();
        if (!record.door && fallen.dooEfect->GetSceneObject().ActiveSelf()) {
            record.door = now;
        }
        if (!record.exit) {
            for (const auto& unit : manager->AllUnits()) {
                const auto& waiting = unit->GetComponent<OrderMachine>()->GetOrdersQueue();
                if (!waiting.empty() && dynamic_cast<const JoyOrder*>(waiting.back().get())) {
                    record.exit = now;
                }
            }
        }
        if (!record.king && Tests::GetObject("King").GetComponent<King>()->Throwed()) {
            record.king = now;
        }
        if (!record.victory && Tests::GetObject("Victory Window")
                                   .GetComponent<VORKEngine::UI::PopUpWindow>()
                                   ->IsShowed()) {
            record.victory = now;
        }
    }

    void OnFall() {
        record.fall = Platform::Time::Now();
        const Ram& ram = *Tests::GetObject("Ram").GetComponent<Ram>();
        record.marchTargets.push_back(
            ram.GetComponent<OrderMachine>()->GetCurrentOrder<MoveOrder>()->target);
        for (const auto& unit : manager->AllUnits()) {
            if (auto move = unit->GetComponent<OrderMachine>()->GetCurrentOrder<MoveOrder>()) {
                record.marchTargets.push_back(move->target);
            }
        }
    }

    LocationManager* locations = nullptr;
    GameManager* manager = nullptr;
    HealthComponent* castle = nullptr;
    std::shared_ptr<VORKEngine::CurrencySession> gold;
    Record record;
};

// The castle falls to an army that grows as the gold it earns buys upgrades; the army marches in
// as it falls and comes out 3.7 s later, the first unit inside starts the door's effect at
// once, the king flies 2 s after and the victory window opens 8 s after. Every point of damage
// was paid for, and the window's button starts the next location.
TEST_F(MainSceneLevelTest, TheArmyTakesTheCastleAndTheVictoryWindowOpens) {
    Frame();
    castle = locations->Current()->Castle()->GetComponent<HealthComponent>();
    castle->OnDamaged.Add<&Record::Damaged>(&record);
    for (int frame = 0; frame < 60 * 120 && !castle->IsDead(); ++frame) {
        if (frame % 30 == 0) {
            Shop();
        }
        Frame();
        if (castle->IsDead()) {
            OnFall();
        }
    }
    ASSERT_TRUE(castle->IsDead());
    for (int frame = 0; frame < 60 * 20 && !record.victory; ++frame) {
        Frame();
        Watch();
    }
    ASSERT_TRUE(record.fall && record.entry && record.door && record.exit && record.king &&
                record.victory);

    EXPECT_GT(record.purchases, 2);
    EXPECT_GT(manager->UnitsCount(), 3);
    EXPECT_EQ(gold->Quantity(), record.gold);
    EXPECT_NEAR(record.damage, castle->hpMax - castle->HP(), 1e-3F);

    // The march begins at the fall, along the way in; the rogues go too.
    const Platform::Vec3 gate = locations->Current()->Castle()->GetLocalEnterPath().front();
    ASSERT_GE(record.marchTargets.size(), 2U);
    for (const Platform::Vec3 target : record.marchTargets) {
        EXPECT_EQ(target, gate);
    }
    EXPECT_NEAR(*record.exit, *record.fall + 3.7F + kFrame / 2, kFrame / 2 + 1e-3F);
    EXPECT_GT(*record.entry, *record.fall);
    EXPECT_NEAR(*record.door, *record.entry + kFrame / 2, kFrame / 2 + 1e-3F);
    EXPECT_NEAR(*record.king, *record.entry + 2 + kFrame / 2, kFrame / 2 + 1e-3F);
    EXPECT_NEAR(*record.victory, *record.entry + 8 + kFrame / 2, kFrame / 2 + 1e-3F);
    EXPECT_FALSE(Tests::GetObject("HUD").ActiveSelf());

    // Those who walked out celebrate in the win region.
    Frames(60 * 10);
    const auto& region = *Tests::GetObject("Win Region").GetComponent<GameRegion2D>();
    const Platform::Vec3 middle = region.GetCenter();
    int celebrating = 0;
    for (const auto& unit : manager->AllUnits()) {
        if (unit->GetComponent<VORKEngine::StateSystem::StateMachine>()->GetCurrentState() !=
            "Joy") {
            continue;
        }
        ++celebrating;
        const Platform::Vec3 at = unit->GetTransform().Position();
        EXPECT_LE(std::abs(at.x - middle.x), region.size.x / 2 + 0.1F) << unit->Name();
        EXPECT_LE(std::abs(at.z - middle.z), region.size.y / 2 + 0.1F) << unit->Name();
    }
    EXPECT_GT(celebrating, 0);

    Tests::GetObject("Next Location").GetComponent<Platform::Button>()->Click();
    EXPECT_TRUE(Tests::GetObject("HUD").ActiveSelf());
    EXPECT_FALSE(
        Tests::GetObject("Victory Window").GetComponent<VORKEngine::UI::PopUpWindow>()->IsOpened());
    EXPECT_EQ(locations->Current(), Tests::GetObject("Location 2").GetComponent<Location>());
}

}  // namespace
