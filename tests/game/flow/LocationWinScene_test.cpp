#include "game/flow/LocationWinScene.h"

#include <gtest/gtest.h>

#include <string>

#include "game/castle/Castle.h"
#include "game/flow/King.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/regions/GameRegion2D.h"
#include "tests/game/flow/LevelWorld.h"

namespace FlowTests {
namespace {

class LocationWinSceneTest : public LevelWorld {
protected:
    // A location of the level's castle with a king and a win region of its own, not running.
    static LocationWinScene& BuildLocation(const std::string& name) {
        SceneObject& root = SceneObject::Create(name);
        root.SetActive(false);
        auto& location = root.AddComponent<Location>();
        location.castle = *Get("Castle").GetComponent<Castle>();
        location.spawner = *Get("Spawn").GetComponent<GameRegion2D>();
        auto& cast = root.AddComponent<LocationWinScene>();
        SceneObject& king = SceneObject::Create(name + " King");
        king.GetTransform().SetParent(&root.GetTransform(), false);
        cast.king = king.AddComponent<King>();
        SceneObject& win = SceneObject::Create(name + " Win");
        win.GetTransform().SetParent(&root.GetTransform(), false);
        cast.winRegion = win.AddComponent<GameRegion2D>();
        return cast;
    }
};

// Whichever location starts, the win scene throws its king and the army celebrates in its
// region, going there and back again.
TEST_F(LocationWinSceneTest, TheStartedLocationsKingAndWinRegionTakeTheStage) {
    Load();
    Frame();
    LocationWinScene& second = BuildLocation("Second");
    LocationWinScene& third = BuildLocation("Third");
    for (LocationWinScene* started : {&second, &third, &second}) {
        LocationManager::Instance().StartLocation(*started->GetComponent<Location>());
        EXPECT_EQ(manager->king.Get(), started->king.Get());
        EXPECT_EQ(march->winRegion.Get(), started->winRegion.Get());
    }
}

}  // namespace
}  // namespace FlowTests
