/*
 * Checks that clicking a SelectLevelButton makes its location the current one, counting start
 * events while two locations take turns.
 */
#include "game/ui/SelectLevelButton.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "tests/game/locations/LocationWorld.h"

namespace UiTests {
namespace {

using Platform::SceneObject;
using SelectLevelButtonTest = LocationTests::LocationWorld;

// A click starts the button's location, the one already running too; a button that takes no
// clicks starts nothing.
TEST_F(SelectLevelButtonTest, StartsItsLocationOnEveryClick) {
    Location& first = BuildLocation("First");
    Location& second = BuildLocation("Second");
    int starts = 0;
    struct Counter {
        int* starts;
        void Started(Location&) { ++*starts; }
    } counter{&starts};
    // The counter listens before the first start, so the expected three are the start of First
    // plus two clicks for Second. It lives on this test's stack, so it has to be removed before
    // the body ends.
    Locations().OnLocationStarted.Add<&Counter::Started>(&counter);
    Locations().StartLocation(first);

    SceneObject& object = SceneObject::Create("Level 2");
    object.SetActive(false);
    auto& button = object.AddComponent<Platform::Button>();
    // The location is assigned while the object is inactive, so it is in place when the object is
    // switched on.
    object.AddComponent<SelectLevelButton>().location = second;
    object.SetActive(true);
    button.Click();
    EXPECT_EQ(Locations().Current(), &second);
    button.Click();
    EXPECT_EQ(starts, 3);
    EXPECT_TRUE(second.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(first.GetSceneObject().ActiveSelf());
    button.interactable = false;
    button.Click();
    EXPECT_EQ(starts, 3);
    Locations().OnLocationStarted.Remove<&Counter::Started>(&counter);
}

}  // namespace
}  // namespace UiTests
