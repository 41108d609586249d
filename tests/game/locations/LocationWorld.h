#pragma once

#include <string>

#include "framework/units/HealthComponent.h"
#include "game/castle/Castle.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/regions/GameRegion2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"

namespace LocationTests {

using Platform::SceneObject;

// Locations built in code as content builds them: a root with the Location, a castle of 100
// hit points and a spawn region under it; and the location manager, made on first request.
class LocationWorld : public Tests::WorldTest {
protected:
    static Location& BuildLocation(const std::string& name) {
        SceneObject& root = SceneObject::Create(name);
        root.SetActive(false);
        SceneObject& castleObject = SceneObject::Create(name + " castle");
        castleObject.GetTransform().SetParent(&root.GetTransform(), false);
        auto& health = castleObject.AddComponent<VORKEngine::HealthComponent>();
        health.hpMax = 100;
        health.ResetHp();
        auto& castle = castleObject.AddComponent<Castle>();
        castle.localEnterPath = {{0, 0, 1}};
        SceneObject& spawn = SceneObject::Create(name + " spawn");
        spawn.GetTransform().SetParent(&root.GetTransform(), false);
        auto& location = root.AddComponent<Location>();
        location.castle = castle;
        location.spawner = spawn.AddComponent<GameRegion2D>();
        root.SetActive(true);
        return location;
    }

    static VORKEngine::HealthComponent& HealthOf(const Location& location) {
        return *location.Castle()->GetComponent<VORKEngine::HealthComponent>();
    }

    static LocationManager& Locations() { return LocationManager::Instance(); }
};

}  // namespace LocationTests
