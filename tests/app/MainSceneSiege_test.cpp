#include <gtest/gtest.h>

#include "app/Setup.h"
#include "framework/behaviour/StateMachine.h"
#include "framework/units/HealthComponent.h"
#include "game/Ram.h"
#include "game/RamWeapon.h"
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"
#include "tests/support/content/FindObject.h"

namespace {

class MainSceneSiegeTest : public Tests::WorldTest {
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

    void SetUp() override {
        WorldTest::SetUp();
        App::RegisterAllTypes();
        App::StartAudio(false);
        Platform::Content::SetRoot(SIEGE_CONTENT_DIR);
    }
    void TearDown() override {
        WorldTest::TearDown();
        Platform::Audio::Shutdown();
    }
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

}  // namespace
