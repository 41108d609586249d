#include "framework/presentation/RegisterPresentationTypes.h"

#include <gtest/gtest.h>

#include "framework/presentation/AnimationEventTranslator.h"
#include "platform/content/Content.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

namespace {

class RegisterPresentationTypesTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Platform::Content::Reset();
    }
    void TearDown() override {
        Platform::Content::Reset();
        WorldTest::TearDown();
    }
};

TEST_F(RegisterPresentationTypesTest, ContentNamesTheRelayAndSetsItsSwitch) {
    VORKEngine::RegisterPresentationTypes();
    Platform::Scene& scene = Platform::Content::LoadSceneFromText(
        R"({"objects": [{"name": "Model", "components": [
            {"type": "VORKEngine.AnimationEventTranslator", "fields": {"enable": false}}]}]})",
        "scenes/Presentation");
    const auto* translator = scene.RootAt(0).GetComponent<VORKEngine::AnimationEventTranslator>();
    ASSERT_NE(translator, nullptr);
    EXPECT_FALSE(translator->enable);
}

}  // namespace
