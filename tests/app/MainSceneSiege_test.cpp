#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MainScene.h"
#include "framework/behaviour/StateMachine.h"
#include "framework/units/HealthComponent.h"
#include "game/army/Ram.h"
#include "game/army/RamWeapon.h"
#include "platform/content/Content.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "tests/app/AuthoredContentTest.h"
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
};

// The army placed in the authored scene carries its ram up the road and beats on the door. The
// archers hit the castle long before, so it is the ram's own first blow that is waited for.
TEST_F(MainSceneSiegeTest, TheRammersCarryTheRamToTheCastleDoorAndStrikeIt) {
    Platform::Content::LoadScene("scenes/Main");
    const Ram& ram = *Tests::GetObject("Ram").GetComponent<Ram>();
    auto& castle = *Tests::GetObject("Castle").GetComponent<VORKEngine::HealthComponent>();
    Blows blows;
    castle.OnDamaged.Add(DamagedHandler::Bind<&Blows::Damaged>(&blows));
    const float start = ram.GetTransform().Position().z;
    Frames(driver.FramesFor(3));
    EXPECT_EQ(ram.attachModule.AttachedUnitCount(), 8);
    for (int second = 0; second < 40 && blows.ram == 0; ++second) {
        Frames(driver.FramesFor(1));
    }
    EXPECT_LT(castle.HP(), castle.hpMax);
    EXPECT_GT(ram.GetTransform().Position().z, start + 15);
    castle.OnDamaged.Remove(DamagedHandler::Bind<&Blows::Damaged>(&blows));
}

// The rogues and the helicopter walk and fly up to where the castle lies ahead of them within
// reach, and their arrows and rockets wear it down before the ram is there.
TEST_F(MainSceneSiegeTest, TheArchersAndTheHelicopterShootAtTheCastleBeforeTheRamArrives) {
    Platform::Content::LoadScene("scenes/Main");
    auto& castle = *Tests::GetObject("Castle").GetComponent<VORKEngine::HealthComponent>();
    Blows blows;
    castle.OnDamaged.Add(DamagedHandler::Bind<&Blows::Damaged>(&blows));
    Frames(driver.FramesFor(12));
    for (const char* name : {"Rogue 1", "Rogue 2", "Rogue 3", "Rogue 4", "Helicopter 1"}) {
        SCOPED_TRACE(name);
        const Platform::SceneObject& unit = Tests::GetObject(name);
        EXPECT_EQ(unit.GetComponent<VORKEngine::StateSystem::StateMachine>()->GetCurrentState(),
                  "Attack");
        EXPECT_GT(unit.GetTransform().Position().z, 5.0F);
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
    auto& castle = *Tests::GetObject("Castle").GetComponent<VORKEngine::HealthComponent>();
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
