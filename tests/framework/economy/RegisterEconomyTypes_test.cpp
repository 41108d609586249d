/*
 * Checks that the economy types can be authored in JSON content once they are registered. The
 * fixture registers the types, writes a temporary content folder with one currency and makes it
 * the content root. The test then loads a scene from text, compares the counter's fields with the
 * JSON, and changes the currency to see the authored settings in the label.
 */
#include "framework/economy/RegisterEconomyTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/economy/CurrencyCounterUI.h"
#include "framework/economy/CurrencySystem.h"
#include "framework/economy/CurrencyType.h"
#include "platform/content/Content.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/Text.h"
#include "tests/support/World.h"

namespace {

using Platform::Content;

// A content folder of its own, with one currency in it.
class RegisterEconomyTypesTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The JSON names its types by string, so both registrations must come before anything is
        // loaded.
        VORKEngine::RegisterEconomyTypes();
        Platform::RegisterUiTypes();
        folder_ = std::filesystem::temp_directory_path() / "siege-economy-tests";
        // Clears what an interrupted run may have left behind.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "currencies");
        Content::SetRoot(folder_.string());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a test loads it.
        std::ofstream(folder_ / "currencies" / "Gold.json", std::ios::binary)
            << R"({"type": "VORKEngine.CurrencyType"})";
    }

    void TearDown() override {
        std::filesystem::remove_all(folder_);
        WorldTest::TearDown();
    }

private:
    std::filesystem::path folder_;
};

TEST_F(RegisterEconomyTypesTest, ContentAuthorsACounterWithItsCurrencyAndSettings) {
    Platform::Scene& scene = Content::LoadSceneFromText(R"({"objects": [{"name": "Money",
        "components": [
          {"type": "Platform.Text"},
          {"type": "VORKEngine.CurrencyCounterUI",
           "fields": {"currency": {"asset": "currencies/Gold"},
                      "valueFormat": {"letters": "xyz", "initialLetters": ["k"],
                                      "lastPartLength": 2, "fractionalPartLength": 1}}}]}]})",
                                                        "scenes/Economy");
    // The scene's currency reference is a path below the content root, without the ".json" ending.
    const auto& counter = *scene.RootAt(0).GetComponent<VORKEngine::CurrencyCounterUI>();
    EXPECT_EQ(counter.valueFormat.letters, "xyz");
    EXPECT_EQ(counter.valueFormat.initialLetters, std::vector<std::string>{"k"});
    EXPECT_EQ(counter.valueFormat.fractionalPartLength, 1);

    auto& gold = Content::LoadAsset<VORKEngine::CurrencyType>("currencies/Gold");
    // Loading the asset by path gives the same object the scene refers to, so a change made
    // through it reaches the counter. The test stops here if that fails, as the label depends on
    // it.
    ASSERT_EQ(counter.currency, &gold);
    gold.GetSession()->AddValue(1e6, false);
    // A million is two steps of a thousand. The only initial letter, "k", covers the first, so the
    // second takes "x", the first of letters; lastPartLength 2 gives the two decimals.
    EXPECT_EQ(counter.GetComponent<Platform::Text>()->text, "1.00x");
    EXPECT_NE(Platform::TypeRegistry::Instance().Find("VORKEngine.CurrencySystem"), nullptr);
}

}  // namespace
