#include <gtest/gtest.h>

#include "app/Setup.h"
#include "framework/units/HealthComponent.h"
#include "game/Ram.h"
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"
#include "tests/support/content/FindObject.h"

namespace {

class MainSceneSiegeTest : public Tests::WorldTest {
protected:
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

// The army placed in the authored scene carries its ram up the road and beats on the door.
TEST_F(MainSceneSiegeTest, TheRammersCarryTheRamToTheCastleDoorAndStrikeIt) {
    Platform::Content::LoadScene("scenes/Main");
    const Ram& ram = *Tests::GetObject("Ram").GetComponent<Ram>();
    const auto& castle = *Tests::GetObject("Castle").GetComponent<VORKEngine::HealthComponent>();
    const float start = ram.GetTransform().Position().z;
    Frames(driver.FramesFor(3));
    EXPECT_EQ(ram.attachModule.AttachedUnitCount(), 8);
    for (int second = 0; second < 40 && castle.HP() == castle.hpMax; ++second) {
        Frames(driver.FramesFor(1));
    }
    EXPECT_LT(castle.HP(), castle.hpMax);
    EXPECT_GT(ram.GetTransform().Position().z, start + 15);
}

}  // namespace
