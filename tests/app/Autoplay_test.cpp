#include "app/Autoplay.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/Setup.h"
#include "framework/economy/CurrencySession.h"
#include "framework/economy/CurrencyType.h"
#include "framework/presentation/ui/PopUpWindow.h"
#include "game/locations/LocationManager.h"
#include "game/ui/UIManager.h"
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/ui/Clicks.h"
#include "tests/support/ContentWorld.h"

namespace {

using Platform::SceneObject;

// The buttons clicked through Clicks, by name, in order.
struct ClickLog {
    std::vector<std::string> names;
    void Clicked(Platform::Button& button) { names.push_back(button.GetSceneObject().Name()); }
};

class AutoplayTest : public Tests::ContentWorld {
protected:
    void SetUp() override {
        ContentWorld::SetUp();
        App::RegisterAllTypes();
        App::StartAudio(false);
        Platform::Clicks::OnClick().Add<&ClickLog::Clicked>(&clicks);
    }
    void TearDown() override {
        Platform::Clicks::OnClick().Remove<&ClickLog::Clicked>(&clicks);
        ContentWorld::TearDown();
        Platform::Audio::Shutdown();
    }

    void WriteUpgrade(const std::string& name, const std::string& values,
                      const std::string& prices) const {
        Write("resources/" + name, R"({"type": "VORKEngine.Upgrade", "fields": {
            "currency": {"asset": "resources/Coins"}, "values": )" +
                                       values + R"(, "prices": )" + prices + "}}");
    }

    static std::string Shop(const std::string& name) {
        return R"({"name": ")" + name + R"(", "components": [{"type": "Platform.RectTransform"},
            {"type": "Platform.Button"}, {"type": "VORKEngine.UpgradeButton",
             "fields": {"upgrade": {"asset": "resources/)" +
               name + R"("}}}]})";
    }

    static void Pay(double amount) {
        Platform::Content::LoadAsset<VORKEngine::CurrencyType>("resources/Coins")
            .GetSession()
            ->SetValue(amount, false);
    }

    // Three upgrades on a screen: "Cheap" costs 30 and then 60, "Middle" 50 and then 200,
    // "Dear" 80 once; "Twin" costs 30 as "Cheap" does and stands after it.
    Platform::Scene& LoadShop() {
        Write("resources/Coins", R"({"type": "VORKEngine.CurrencyType"})");
        WriteUpgrade("Middle", "[0, 1, 2]", "[0, 50, 200]");
        WriteUpgrade("Cheap", "[0, 1, 2]", "[0, 30, 60]");
        WriteUpgrade("Dear", "[0, 1]", "[0, 80]");
        WriteUpgrade("Twin", "[0, 1]", "[0, 30]");
        Write("scenes/Shop", std::string(R"({"objects": [{"name": "Screen",
                                 "components": [{"type": "Platform.Canvas"}], "children": [)") +
                                 Shop("Middle") + "," + Shop("Cheap") + "," + Shop("Dear") + "," +
                                 Shop("Twin") + "]}]}");
        return Platform::Content::LoadScene("scenes/Shop");
    }

    ClickLog clicks;
};

struct Case {
    const char* name;
    double money;
    std::vector<std::string> bought;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class AutoplayShop : public AutoplayTest, public ::testing::WithParamInterface<Case> {};

// Before a frame it buys what the money allows, the cheapest first, by the buttons' clicks; at
// equal prices the first button in the scene. With too little money nothing is clicked.
TEST_P(AutoplayShop, BuysTheCheapestUpgradeUntilNoneCanBeBought) {
    App::Autoplay autoplay(LoadShop());
    Frame();
    Pay(GetParam().money);
    autoplay.BeforeFrame();
    EXPECT_EQ(clicks.names, GetParam().bought);
    EXPECT_FALSE(autoplay.BuyCheapest());
    EXPECT_EQ(clicks.names, GetParam().bought);
}

INSTANTIATE_TEST_SUITE_P(
    Money, AutoplayShop,
    ::testing::Values(
        Case{"TooLittle", 20, {}}, Case{"ExactlyOnePrice", 30, {"Cheap"}},
        Case{"TwoThenTooLittle", 100, {"Cheap", "Twin"}},
        Case{"Everything", 1000, {"Cheap", "Twin", "Middle", "Cheap", "Dear", "Middle"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A player cannot click before the first frame shows, nor what is not on screen; neither can
// the policy.
TEST_F(AutoplayTest, BuysNothingBeforeTheFirstFrameOrOffScreen) {
    App::Autoplay autoplay(LoadShop());
    Pay(1000);
    autoplay.BeforeFrame();
    EXPECT_TRUE(clicks.names.empty());
    Frame();
    Get("Screen").SetActive(false);
    autoplay.BeforeFrame();
    EXPECT_TRUE(clicks.names.empty());
    Get("Screen").SetActive(true);
    autoplay.BeforeFrame();
    EXPECT_EQ(clicks.names.size(), 6U);
}

// Locations A, B and C in scene order, each with a castle and a spawn region; the victory
// window, with a level button to C when asked; the main menu with a level button to A, shown
// when no location is authored as current.
class AutoplayLocationsTest : public AutoplayTest {
protected:
    // Every # of the text is the location's letter.
    static std::string LocationObject(const std::string& letter) {
        std::string text = R"({"name": "Location #", "active": false, "components": [
            {"type": "Location", "id": "location#", "fields": {
              "castle": {"ref": "castle#"}, "spawner": {"ref": "spawn#"}}}],
          "children": [
            {"name": "Castle #", "components": [
              {"type": "VORKEngine.HealthComponent", "fields": {"hpMax": 10, "hp": 10}},
              {"type": "Castle", "id": "castle#", "fields": {"localEnterPath": [[0, 0, 1]]}}]},
            {"name": "Spawn #", "components": [
              {"type": "GameRegion2D", "id": "spawn#", "fields": {"size": [2, 2]}}]}]})";
        for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at)) {
            text.replace(at, 1, letter);
        }
        return text;
    }

    static std::string LevelButton(const std::string& name, const std::string& location) {
        return R"({"name": ")" + name + R"(", "components": [{"type": "Platform.Button"},
            {"type": "SelectLevelButton", "fields": {"location": {"ref": "location)" +
               location + R"("}}}]})";
    }

    Platform::Scene& LoadLocations(bool current, bool nextButton) {
        Write("scenes/Locations", R"({"objects": [)" + LocationObject("A") + "," +
                                      LocationObject("B") + "," + LocationObject("C") + R"(,
  {"name": "Locations", "components": [{"type": "LocationManager", "fields": {"current": )" +
                                      (current ? R"({"ref": "locationA"})" : "null") + R"(}}]},
  {"name": "Screens", "components": [{"type": "UIManager", "fields": {
     "VICTORY": {"ref": "victory"}, "MAINMENU": {"ref": "menu"}}}],
   "children": [
     {"name": "Victory", "active": false, "components": [
       {"type": "VORKEngine.UI.PopUpWindow", "id": "victory"}],
      "children": [)" + (nextButton ? LevelButton("Next", "C") : "") +
                                      R"(]},
     {"name": "Menu", "id": "menu", "active": false, "children": [)" +
                                      LevelButton("Play A", "A") + R"(]}]}
]})");
        return Platform::Content::LoadScene("scenes/Locations");
    }

    static std::string Current() {
        const Location* current = LocationManager::Instance().Current();
        return current != nullptr ? current->GetSceneObject().Name() : "none";
    }
    static VORKEngine::UI::PopUpWindow& Victory() { return *UIManager::Instance().VICTORY; }
};

// Won, the location is followed by the next one in scene order, the last by the first; a
// location not won yet is played on.
TEST_F(AutoplayLocationsTest, GoesOnToTheNextLocationInSceneOrderAfterAVictory) {
    App::Autoplay autoplay(LoadLocations(true, false));
    Frame();
    autoplay.BeforeFrame();
    EXPECT_EQ(Current(), "Location A");
    for (const char* next : {"Location B", "Location C", "Location A"}) {
        Victory().Open();
        autoplay.BeforeFrame();
        EXPECT_EQ(Current(), next);
        EXPECT_FALSE(Victory().IsOpened());
        Frame();
    }
    EXPECT_TRUE(clicks.names.empty());
}

// The victory window's own level button goes where it says, clicked as a player would; with no
// location running, the main menu's button starts the first one.
TEST_F(AutoplayLocationsTest, ClicksTheLevelButtonsOfTheVictoryWindowAndTheMainMenu) {
    App::Autoplay autoplay(LoadLocations(false, true));
    Frame();
    EXPECT_EQ(Current(), "none");
    autoplay.BeforeFrame();
    EXPECT_EQ(Current(), "Location A");
    Frame();
    Victory().Open();
    autoplay.BeforeFrame();
    EXPECT_EQ(Current(), "Location C");
    EXPECT_EQ(clicks.names, (std::vector<std::string>{"Play A", "Next"}));
}

}  // namespace
