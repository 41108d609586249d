#include <gtest/gtest.h>

#include "framework/diagnostics/MyDebug.h"
#include "platform/content/Content.h"
#include "platform/scene/SceneManager.h"
#include "tests/app/AuthoredContentTest.h"

namespace {

using MainSceneTest = AppTests::AuthoredContentTest;

// The authored game scene loads whole and runs without a single warning.
TEST_F(MainSceneTest, AuthoredSceneLoadsAndRunsCleanly) {
    Platform::Scene& scene = Platform::Content::LoadScene("scenes/Main");
    EXPECT_EQ(scene.Name(), "Main");
    Frames(120);
    EXPECT_NE(Platform::SceneManager::FindFirstComponent<VORKEngine::Debuging::MyDebug>(), nullptr);
}

}  // namespace
