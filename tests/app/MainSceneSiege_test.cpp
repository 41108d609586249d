#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MainScene.h"
#include "framework/behaviour/StateMachine.h"
#include "framework/core/Pool.h"
#include "framework/units/HealthComponent.h"
#include "game/army/Ram.h"
#include "game/army/RamWeapon.h"
#include "game/locations/LocationManager.h"
#include "platform/content/Content.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "tests/app/AuthoredContentTest.h"
#include "tests/app/MenuPick.h"
#include "tests/support/content/FindObject.h"

namespace {

class MainSceneSiegeTest : public AppTests::AuthoredContentTest {
protected:
    // Counts the castle's damage, telling the ram's blows from the shots of everyone else.
    struct Blows {
        int ram = 0;
        int others = 0;

        void Damaged(VORKEngine::HealthComponent&, Platform::SceneObject* by, float) {
            ++(by != nullptr && by->GetComponent<RamWeapon>() != nullptr ? ram : others);
        }
    };
    using DamagedHandler = decltype(VORKEngine::HealthComponent::OnDamaged)::Handler;

    // The castle of the location that runs.
    static VORKEngine::HealthComponent& CastleHealth() {
        return *Tests::GetObject("Level")
                    .GetComponent<LocationManager>()
                    ->Current()
                    ->Castle()
                    ->GetComponent<VORKEngine::HealthComponent>();
    }
};

// The army the level fields at its start carries its ram up the road and beats on the door:
// of its three units, two are rammers, and the second takes its point once the ram is under
// way. The archer hits the castle long before, so it is the ram's own first blow that is
// waited for.
TEST_F(MainSceneSiegeTest, TheRammersCarryTheRamToTheCastleDoorAndStrikeIt) {
    Platform::Content::LoadScene("scenes/Main");
    Frame();
    AppTests::PickTheFirstLocation();
    const Ram& ram = *Tests::GetObject("Ram").GetComponent<Ram>();
    auto& castle = CastleHealth();
    Blows blows;
    castle.OnDamaged.Add(DamagedHandler::Bind<&Blows::Damaged>(&blows));
    const float start = ram.GetTransform().Position().z;
    Frames(driver.FramesFor(6));
    EXPECT_EQ(ram.attachModule.AttachedUnitCount(), 2);
    for (int second = 0; second < 40 && blows.ram == 0; ++second) {
        Frames(driver.FramesFor(1));
    }
    EXPECT_LT(castle.HP(), castle.hpMax);
    EXPECT_GT(ram.GetTransform().Position().z, start + 15);
    castle.OnDamaged.Remove(DamagedHandler::Bind<&Blows::Damaged>(&blows));
}

// The rogue and the helicopter walk and fly up to where the castle lies ahead of them within
// reach, and their arrows and rockets wear it down before the ram is there. The helicopter is
// the army's fourth unit: the first purchase of army size, clicked at the start, brings it.
TEST_F(MainSceneSiegeTest, TheArchersAndTheHelicopterShootAtTheCastleBeforeTheRamArrives) {
    Platform::Content::LoadScene("scenes/Main");
    Frame();
    AppTests::PickTheFirstLocation();
    auto& castle = CastleHealth();
    Blows blows;
    castle.OnDamaged.Add(DamagedHandler::Bind<&Blows::Damaged>(&blows));
    Frame();
    Tests::GetObject("Army Upgrade").GetComponent<Platform::Button>()->Click();
    Frames(driver.FramesFor(12));
    std::vector<const Platform::SceneObject*> shooters;
    for (const char* pool : {"Rogues", "Helicopters"}) {
        for (const auto& unit :
             VORKEngine::PoolSystem::Pool::GetPool(pool).GetAssociatedObjects()) {
            shooters.push_back(&unit->GetSceneObject());
        }
    }
    ASSERT_EQ(shooters.size(), 2U);
    for (const Platform::SceneObject* unit : shooters) {
        SCOPED_TRACE(unit->Name());
        EXPECT_EQ(unit->GetComponent<VORKEngine::StateSystem::StateMachine>()->GetCurrentState(),
                  "Attack");
        // Past where the army gathers, 27 m short of the castle's middle.
        EXPECT_GT(unit->GetTransform().Position().z, -27.0F);
    }
    EXPECT_EQ(blows.ram, 0);
    EXPECT_GT(blows.others, 4);
    EXPECT_LT(castle.HP(), castle.hpMax);
    castle.OnDamaged.Remove(DamagedHandler::Bind<&Blows::Damaged>(&blows));
}

// Every hit on the castle, "<frame> <by> <damage>", until it falls or a minute and a half ends.
struct DamageLog {
    std::vector<std::string> hits;
    int ram = 0;

    void Damaged(VORKEngine::HealthComponent&, Platform::SceneObject* by, float damage) {
        if (by != nullptr && by->GetComponent<RamWeapon>() != nullptr) {
            ++ram;
        }
        hits.push_back(std::to_string(Platform::Time::FrameCount()) + " " +
                       (by != nullptr ? by->Name() : "?") + " " + std::to_string(damage));
    }
};

DamageLog Siege(Platform::HeadlessDriver& driver) {
    App::Options options;
    options.seed = 7;
    EXPECT_NE(App::LoadMainScene(options, false), nullptr);
    driver.RunFrame();
    AppTests::PickTheFirstLocation();
    auto& castle = *Tests::GetObject("Level")
                        .GetComponent<LocationManager>()
                        ->Current()
                        ->Castle()
                        ->GetComponent<VORKEngine::HealthComponent>();
    DamageLog log;
    using Handler = decltype(VORKEngine::HealthComponent::OnDamaged)::Handler;
    castle.OnDamaged.Add(Handler::Bind<&DamageLog::Damaged>(&log));
    for (int second = 0; second < 90 && !castle.IsDead(); ++second) {
        driver.RunFrames(driver.FramesFor(1));
    }
    EXPECT_TRUE(castle.IsDead());
    castle.OnDamaged.Remove(Handler::Bind<&DamageLog::Damaged>(&log));
    return log;
}

// The whole army brings the castle down: the ram's blows, arrows and rockets all land, and a
// second run of the same seed in the same process hits it the same way, blow for blow.
TEST_F(MainSceneSiegeTest, TheArmyBringsTheCastleDownTheSameWayForTheSameSeed) {
    const DamageLog first = Siege(driver);
    EXPECT_GT(first.ram, 0);
    EXPECT_GT(first.hits.size(), static_cast<size_t>(first.ram));
    const DamageLog second = Siege(driver);
    EXPECT_EQ(second.hits, first.hits);
}

}  // namespace
