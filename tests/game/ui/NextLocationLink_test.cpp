#include "game/ui/NextLocationLink.h"

#include <gtest/gtest.h>

#include "game/ui/SelectLevelButton.h"
#include "platform/ui/Button.h"
#include "tests/game/locations/LocationWorld.h"

namespace UiTests {
namespace {

using Platform::SceneObject;

class NextLocationLinkTest : public LocationTests::LocationWorld {
protected:
    void SetUp() override {
        LocationWorld::SetUp();
        first = &BuildLocation("First");
        second = &BuildLocation("Second");
        third = &BuildLocation("Third");
        stray = &BuildLocation("Stray");
    }

    // The victory window's button, made inactive as the window is until it first opens.
    SelectLevelButton& MakeButton() {
        SceneObject& object = SceneObject::Create("Next Location");
        object.SetActive(false);
        object.AddComponent<Platform::Button>();
        auto& select = object.AddComponent<SelectLevelButton>();
        select.location = *first;
        object.AddComponent<NextLocationLink>().locations = {*first, *second, *third};
        return select;
    }

    Location* first = nullptr;
    Location* second = nullptr;
    Location* third = nullptr;
    Location* stray = nullptr;
};

// Every start points the button at the one after, the last back at the first; the button's own
// click walks the campaign round.
TEST_F(NextLocationLinkTest, PointsAtTheLocationAfterTheCurrentOne) {
    Locations().StartLocation(*first);
    SelectLevelButton& select = MakeButton();
    select.GetSceneObject().SetActive(true);
    EXPECT_EQ(select.location.Get(), second);
    const struct {
        Location* started;
        Location* next;
    } cases[] = {{third, first}, {second, third}, {first, second}};
    for (const auto& c : cases) {
        Locations().StartLocation(*c.started);
        EXPECT_EQ(select.location.Get(), c.next) << c.started->GetSceneObject().Name();
    }
    auto& button = *select.GetComponent<Platform::Button>();
    for (Location* expected : {second, third, first, second}) {
        button.Click();
        EXPECT_EQ(Locations().Current(), expected);
    }
}

// A location outside the campaign leaves the button where it pointed; a button made while
// nothing runs keeps its authored location until something starts.
TEST_F(NextLocationLinkTest, LeavesTheButtonForALocationNotInTheList) {
    SelectLevelButton& select = MakeButton();
    select.GetSceneObject().SetActive(true);
    EXPECT_EQ(select.location.Get(), first);
    Locations().StartLocation(*second);
    Locations().StartLocation(*stray);
    EXPECT_EQ(select.location.Get(), third);
}

}  // namespace
}  // namespace UiTests
