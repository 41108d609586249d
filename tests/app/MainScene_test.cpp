#include <gtest/gtest.h>

#include "app/Setup.h"
#include "framework/diagnostics/MyDebug.h"
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/World.h"

namespace {

class MainSceneTest : public Tests::WorldTest {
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

// The authored game scene loads whole and runs without a single warning.
TEST_F(MainSceneTest, AuthoredSceneLoadsAndRunsCleanly) {
    Platform::Scene& scene = Platform::Content::LoadScene("scenes/Main");
    EXPECT_EQ(scene.Name(), "Main");
    Frames(120);
    EXPECT_NE(Platform::SceneManager::FindFirstComponent<VORKEngine::Debuging::MyDebug>(), nullptr);
}

}  // namespace
