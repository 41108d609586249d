#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "app/MainScene.h"
#include "game/castle/Castle.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalAI.h"
#include "game/flow/LocationWinScene.h"
#include "game/flow/UnitEnterTrigger.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/ui/SelectLevelButton.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/app/AuthoredContentTest.h"
#include "tests/app/MenuPick.h"
#include "tests/support/content/FindObject.h"

namespace {

using Platform::SceneObject;

// The campaign of the authored game: five locations, each its own siege.
class MainSceneLocationsTest : public AppTests::AuthoredContentTest {
protected:
    void SetUp() override {
        AuthoredContentTest::SetUp();
        ASSERT_NE(App::LoadMainScene(App::Options{}, false), nullptr);
        Frame();
        AppTests::PickTheFirstLocation();
        level = &Tests::GetObject("Level");
        for (size_t i = 0; i < locations.size(); ++i) {
            // The locations' roots come before the menu's buttons of the same names.
            locations[i] =
                Tests::GetObject("Location " + std::to_string(i + 1)).GetComponent<Location>();
            ASSERT_NE(locations[i], nullptr) << i;
        }
    }

    static SceneObject* ChildNamed(const SceneObject& parent, const std::string& name) {
        for (size_t i = 0; i < parent.ChildObjectCount(); ++i) {
            if (parent.ChildObject(i).Name() == name) {
                return &parent.ChildObject(i);
            }
        }
        return nullptr;
    }

    static bool Under(const SceneObject& object, const SceneObject& root) {
        for (const Platform::Transform* at = &object.GetTransform(); at != nullptr;
             at = at->Parent()) {
            if (&at->GetSceneObject() == &root) {
                return true;
            }
        }
        return false;
    }

    void Start(size_t index) {
        level->GetComponent<LocationManager>()->StartLocation(*locations[index]);
    }

    SceneObject* level = nullptr;
    std::array<Location*, 5> locations{};
};

// Each location holds its own castle, spawn region, entry, king, win region and camera, laid out
// the way the army plays them: it gathers straight before the door, celebrates beside it and
// enters past it. Starting one hands its king and win region to the level flow and leaves it
// the only location active, its camera the one that draws.
TEST_F(MainSceneLocationsTest, EveryLocationIsASiegeOfItsOwn) {
    EXPECT_EQ(level->GetComponent<LocationManager>()->Current(), locations[0]);
    for (size_t i = 0; i < locations.size(); ++i) {
        Start(i);
        const Location& location = *locations[i];
        const SceneObject& root = location.GetSceneObject();
        const std::string name = root.Name();
        for (size_t j = 0; j < locations.size(); ++j) {
            EXPECT_EQ(locations[j]->GetSceneObject().ActiveSelf(), i == j) << name << " " << j;
        }
        ASSERT_NE(location.Castle(), nullptr) << name;
        ASSERT_NE(location.Spawner(), nullptr) << name;
        EXPECT_TRUE(Under(location.Castle()->GetSceneObject(), root)) << name;
        EXPECT_TRUE(Under(location.Spawner()->GetSceneObject(), root)) << name;

        const auto& path = location.Castle()->GetLocalEnterPath();
        ASSERT_GE(path.size(), 2U) << name;
        // The way in starts before the door and crosses the front wall's middle line.
        const float door = path[0].z;
        const float wall = path[1].z;
        const Platform::Vec3 spawn = location.Spawner()->GetCenter();
        EXPECT_NEAR(spawn.x, 0, 1e-4F) << name;
        EXPECT_LT(spawn.z, door - 20) << name;

        const auto* cast = root.GetComponent<LocationWinScene>();
        ASSERT_NE(cast, nullptr) << name;
        const Platform::Vec3 win = cast->winRegion->GetCenter();
        EXPECT_GT(std::abs(win.x), 4) << name;
        EXPECT_LT(win.z, wall) << name;
        EXPECT_GT(win.z, door - 6) << name;
        EXPECT_TRUE(Under(cast->king->GetSceneObject(), root)) << name;
        EXPECT_EQ(level->GetComponent<GameManager>()->king.Get(), cast->king.Get()) << name;
        EXPECT_EQ(level->GetComponent<GlobalAI>()->winRegion.Get(), cast->winRegion.Get()) << name;

        const SceneObject* entry = ChildNamed(root, "Castle Entry");
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_NE(entry->GetComponent<UnitEnterTrigger>(), nullptr) << name;
        EXPECT_GT(entry->GetTransform().Position().z, wall + 1) << name;
        EXPECT_LT(entry->GetTransform().Position().z, path.back().z + 1) << name;

        const Platform::Camera* camera = Platform::Camera::Main();
        ASSERT_NE(camera, nullptr) << name;
        EXPECT_TRUE(Under(camera->GetSceneObject(), root)) << name;
    }
}

// The menu's buttons start their own locations; the victory window's button always points at
// the location after the one played, the last leading back to the first.
TEST_F(MainSceneLocationsTest, TheMenuAndTheVictoryWindowLeadThroughTheCampaign) {
    const SceneObject& menu = Tests::GetObject("Main Menu");
    const SceneObject* buttons = ChildNamed(menu, "Locations");
    ASSERT_NE(buttons, nullptr);
    for (size_t i = 0; i < locations.size(); ++i) {
        const SceneObject* button = ChildNamed(*buttons, "Location " + std::to_string(i + 1));
        ASSERT_NE(button, nullptr) << i;
        const auto* select = button->GetComponent<SelectLevelButton>();
        ASSERT_NE(select, nullptr) << i;
        EXPECT_EQ(select->location.Get(), locations[i]) << i;
    }

    SceneObject& next = Tests::GetObject("Next Location");
    Tests::GetObject("Victory Window").SetActive(true);
    for (size_t i = 0; i < locations.size(); ++i) {
        Start(i);
        EXPECT_EQ(next.GetComponent<SelectLevelButton>()->location.Get(),
                  locations[(i + 1) % locations.size()])
            << i;
    }
}

}  // namespace
