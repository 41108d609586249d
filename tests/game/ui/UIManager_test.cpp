#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <ostream>

#include "framework/presentation/ui/PopUpWindow.h"
#include "tests/game/locations/LocationWorld.h"

namespace UiTests {
namespace {

using LocationTests::LocationWorld;
using Platform::SceneObject;

// The three screens: the HUD and the main menu as plain objects, the victory window without an
// animator, so it closes at once.
class UIManagerTest : public LocationWorld {
protected:
    void SetUp() override {
        LocationWorld::SetUp();
        hud = &SceneObject::Create("HUD");
        menu = &SceneObject::Create("Main Menu");
        SceneObject& window = SceneObject::Create("Victory");
        window.SetActive(false);
        victory = &window.AddComponent<VORKEngine::UI::PopUpWindow>();
        victory->isDependsOnQueue = false;
        SceneObject& object = SceneObject::Create("Screens");
        object.SetActive(false);
        screens = &object.AddComponent<UIManager>();
        screens->HUD = hud;
        screens->MAINMENU = menu;
        screens->VICTORY = victory;
    }

    struct Screen {
        bool hud;
        bool menu;
        bool victory;
        friend bool operator==(const Screen&, const Screen&) = default;
        friend void PrintTo(const Screen& s, std::ostream* os) {
            *os << "{hud " << s.hud << ", menu " << s.menu << ", victory " << s.victory << "}";
        }
    };
    Screen Shown() const { return {hud->ActiveSelf(), menu->ActiveSelf(), victory->IsOpened()}; }

    SceneObject* hud = nullptr;
    SceneObject* menu = nullptr;
    VORKEngine::UI::PopUpWindow* victory = nullptr;
    UIManager* screens = nullptr;
};

// With no location running the game opens on the main menu; a location started brings up the
// HUD, the victory window hides both, and the next start closes it and shows the HUD again.
TEST_F(UIManagerTest, SwitchesBetweenMenuHUDAndVictory) {
    screens->GetSceneObject().SetActive(true);
    Frame();
    EXPECT_EQ(Shown(), (Screen{false, true, false}));
    Location& location = BuildLocation("Location");
    Locations().StartLocation(location);
    EXPECT_EQ(Shown(), (Screen{true, false, false}));
    screens->StartVICTORY();
    EXPECT_EQ(Shown(), (Screen{false, false, true}));
    EXPECT_TRUE(victory->GetSceneObject().ActiveSelf());
    Locations().StartLocation(location);
    EXPECT_EQ(Shown(), (Screen{true, false, false}));
    screens->StartMAINMENU();
    EXPECT_EQ(Shown(), (Screen{false, true, false}));
}

// A location that runs before the first frame opens the game on the HUD.
TEST_F(UIManagerTest, OpensOnTheHUDWhenALocationRuns) {
    Locations().StartLocation(BuildLocation("Location"));
    screens->GetSceneObject().SetActive(true);
    Frame();
    EXPECT_EQ(Shown(), (Screen{true, false, false}));
}

}  // namespace
}  // namespace UiTests
