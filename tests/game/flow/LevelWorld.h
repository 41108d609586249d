/*
 * Builds a small playable level out of JSON text and gives the flow tests short ways to look into
 * it. Setup writes the assets and unit templates, and a test then loads the scene, which refers to
 * them by path, id and pool name. Loading also fills the shared component pointers that the
 * helpers and the tests read, so it has to come before them. The army is fielded later, in the
 * first frame, so tests that need units run one frame after loading. Names here are tied together:
 * a change to a pool, a template or an id has to be made at both ends.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Setup.h"
#include "framework/behaviour/OrderMachine.h"
#include "framework/core/Pool.h"
#include "framework/economy/CurrencySession.h"
#include "framework/economy/CurrencyType.h"
#include "framework/economy/Upgrade.h"
#include "framework/economy/UpgradeSession.h"
#include "framework/units/HealthComponent.h"
#include "game/army/Ram.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalAI.h"
#include "game/locations/LocationManager.h"
#include "platform/content/Content.h"
#include "tests/support/ContentWorld.h"

namespace FlowTests {

using Platform::SceneObject;
using VORKEngine::OrderSystem::OrderMachine;
using VORKEngine::PoolSystem::Pool;

// One location as content builds it, with stand-ins for the army: rammers that carry the ram,
// rogues without a behaviour of their own (their orders stay as they are given), helicopters
// that never fly (speed 0). The castle of 100 hit points stands 20 m ahead of a spawn region
// 6 by 4 around the origin; its way in runs (0, 0, 18), (0, 0, 21), (0, 0, 24); the entry
// trigger is a box 4 wide around (0, 1, 23), the win region 4 by 4 around (10, 0, 10). The
// army grows with "ArmySize" (3, 4, 5, 6 units for 0, 10, 20, 30 coins) and starts with 100
// coins; "Speed" and "Strength" cost 10 a level, the speed effects' pool holds two effects.
class LevelWorld : public Tests::ContentWorld {
protected:
    // Registers the types before a test loads content that names them. The scene is left unloaded
    // here, so that a test can pick its own unitsQueue, or write the level and check it without
    // loading it.
    void SetUp() override {
        ContentWorld::SetUp();
        App::RegisterAllTypes();
        Write("resources/Coins", R"({"type": "VORKEngine.CurrencyType"})");
        Write("resources/ArmySize", UpgradeAsset("[3, 4, 5, 6]", "ArmySize"));
        Write("resources/Speed", UpgradeAsset("[0, 0.25, 0.5]", "AttackCooldown"));
        Write("resources/Strength", UpgradeAsset("[0, 1, 2]", "Strength"));
        // The extra components start with a comma because they are spliced into the template's
        // list straight after its order machine.
        Write("templates/Rammer", UnitTemplate("Rammers", 1, R"(,
            {"type": "VORKEngine.StateSystem.StateMachine"},
            {"type": "VORKEngine.MoveComponent", "fields": {"moveSpeed": 0}},
            {"type": "VORKEngine.SkinController"},
            {"type": "Rammer"})"));
        // With nothing extra, the component list closes right after the order machine, so no comma
        // may be left behind.
        Write("templates/Rogue", UnitTemplate("Rogues", 2, ""));
        Write("templates/Helicopter", UnitTemplate("Helicopters", 3, R"(,
            {"type": "VORKEngine.StateSystem.StateMachine"},
            {"type": "VORKEngine.MoveComponent", "fields": {"moveSpeed": 0}},
            {"type": "VORKEngine.SkinController"},
            {"type": "VORKEngine.AttackComponent", "fields": {"range": {"min": 30, "length": 0}}},
            {"type": "Helicopter"})"));
        Write("templates/SpeedEffect", EffectTemplate("SpeedEffects"));
        Write("templates/StrengthEffect", EffectTemplate("StrengthEffects"));
    }

    static std::string UpgradeAsset(const std::string& values, const std::string& stat) {
        // The upgrades share one price list, in which entry i is the price of reaching value i;
        // the leading 0 belongs to the starting value. Two purchases of ArmySize therefore cost 10
        // + 20 coins and raise it from 3 to 5. The values are pasted in as they are, so they must
        // be the text of a JSON array.
        return R"({"type": "VORKEngine.Upgrade", "fields": {"currency": {"asset": "resources/Coins"},
            "values": )" +
               values + R"(, "prices": [0, 10, 20, 30], "upgradedStatName": ")" + stat + R"("}})";
    }

    // A unit in its pool, with an identifier and an order machine, on a kinematic body.
    static std::string UnitTemplate(const std::string& pool, int id, const std::string& more) {
        // The unit's name is the pool's without its last letter, so "Rammers" gives "Rammer". The
        // pool name must match a pool object in the level, and the id must be among the allUnitIDs
        // listed there, which are 1, 2 and 3. The extra text lands inside the component list,
        // before the brackets that close it.
        return R"({"object": {"name": ")" + pool.substr(0, pool.size() - 1) +
               R"(", "components": [
            {"type": "VORKEngine.PoolSystem.PoolObjectHalper", "fields": {"poolName": ")" +
               pool + R"("}},
            {"type": "VORKEngine.LifeCycleEvents"},
            {"type": "VORKEngine.ObjectID", "fields": {"id": )" +
               std::to_string(id) + R"(}},
            {"type": "Platform.Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
            {"type": "Platform.SphereCollider", "fields": {"radius": 0.3}},
            {"type": "VORKEngine.OrderSystem.OrderMachine"})" +
               more + "]}}";
    }

    static std::string EffectTemplate(const std::string& pool) {
        // The pool name has to be that of the pool which uses this template, since an effect that
        // stops is set to go back to a pool.
        return R"({"object": {"name": "Effect", "components": [
            {"type": "VORKEngine.PoolSystem.PoolObjectHalper", "fields": {"poolName": ")" +
               pool + R"("}},
            {"type": "VORKEngine.SpecialEffect", "fields": {"stopAction": "PutToPool",
              "decayDuration": 5}}]}})";
    }

    // Named after its template, plural, with an id of that name in lower case.
    static std::string PoolObject(const std::string& name, int max) {
        // Lowers the first letter only: "SpeedEffects" gets the id "speedEffects" and the template
        // "templates/SpeedEffect". The name must not be empty and must begin with a capital from A
        // to Z, or the sum gives some other character. The game manager's references, such as
        // "rammers", rely on these ids.
        std::string id = name;
        id[0] = static_cast<char>(id[0] - 'A' + 'a');
        return R"({"name": ")" + name + R"(", "id": ")" + id +
               R"(", "components": [{"type": "VORKEngine.PoolSystem.Pool", "fields": {"max": )" +
               std::to_string(max) + R"(, "template": {"asset": "templates/)" +
               name.substr(0, name.size() - 1) + R"("}}}]})";
    }

    // The level, loaded, with the game manager's unitsQueue.
    void Load(const std::string& unitsQueue = R"(["Rammer", "Archer", "Helicopter"])") {
        // The level is written afresh on each call, then loaded, and only then are the components
        // looked up, as they don't exist earlier. If the scene fails to load, the error leaves
        // this method before the pointers are set. In the default queue "Archer" is the entry that
        // fields a unit from the Rogues pool.
        WriteLevel(unitsQueue, "SpeedEffects");
        Platform::Content::LoadScene("scenes/Level");
        manager = Get("Flow").GetComponent<GameManager>();
        march = Get("Flow").GetComponent<GlobalAI>();
        ram = Get("Ram").GetComponent<Ram>();
        castle = Get("Castle").GetComponent<VORKEngine::HealthComponent>();
    }

    // scenes/Level, the game manager with its unitsQueue and the name of its speed effects'
    // pool.
    void WriteLevel(const std::string& unitsQueue, const std::string& speedEffects) {
        // The order of the top-level objects matters to tests that expect an error at an exact
        // place. The five pools take indices 0 to 4, then come Ram, Location 1, Win, Locations and
        // Screens, which puts Flow at 10 with the game manager as its component 0, hence
        // "/objects/10/components/0". A new object belongs after Flow, or those paths must change
        // too. The queue is inserted as raw JSON, while the pool name is put between quotes. Two
        // speed effects for three starting units let a test see the pool run out.
        Write("scenes/Level", R"({"objects": [)" + PoolObject("Rammers", 10) + "," +
                                  PoolObject("Rogues", 10) + "," + PoolObject("Helicopters", 10) +
                                  "," + PoolObject("SpeedEffects", 2) + "," +
                                  PoolObject("StrengthEffects", 10) +
                                  R"(,
  {"name": "Ram", "id": "ramObject", "position": [0, 0, -3], "active": false, "components": [
    {"type": "VORKEngine.OrderSystem.OrderMachine"},
    {"type": "VORKEngine.StateSystem.StateMachine"},
    {"type": "Platform.Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
    {"type": "VORKEngine.MoveComponent", "fields": {"moveSpeed": 0}},
    {"type": "RamWeapon", "id": "ramWeapon"},
    {"type": "VORKEngine.AttackComponent", "fields": {"range": {"min": 1.5, "length": 0},
      "weapon": {"ref": "ramWeapon"}}},
    {"type": "VORKEngine.SkinController", "id": "ramSkins"},
    {"type": "Ram", "id": "ram", "fields": {"skinController": {"ref": "ramSkins"},
      "attachModule": {"points": [{"ref": "p0"}, {"ref": "p1"}], "distance": 1, "width": 1}}}],
   "children": [{"name": "Point 0", "id": "p0"}, {"name": "Point 1", "id": "p1"}]},
  {"name": "Location 1", "components": [
     {"type": "Location", "id": "location", "fields": {"castle": {"ref": "castle"},
       "spawner": {"ref": "spawn"}}}],
   "children": [
     {"name": "Castle", "position": [0, 0, 20], "components": [
       {"type": "VORKEngine.HealthComponent", "fields": {"hpMax": 100, "hp": 100}},
       {"type": "Platform.Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
       {"type": "Platform.BoxCollider", "fields": {"center": [0, 2, 0], "size": [12, 4, 1]}},
       {"type": "Castle", "id": "castle", "fields": {"dooEfect": {"ref": "doorEffect"},
         "localEnterPath": [[0, 0, 18], [0, 0, 21], [0, 0, 24]]}}],
      "children": [
        {"name": "Door Effect", "active": false, "components": [
          {"type": "VORKEngine.SpecialEffect", "id": "doorEffect"}]}]},
     {"name": "Spawn", "components": [
       {"type": "GameRegion2D", "id": "spawn", "fields": {"size": [6, 4]}}]},
     {"name": "Entry", "position": [0, 1, 23], "components": [
       {"type": "Platform.BoxCollider", "fields": {"isTrigger": true, "size": [4, 2, 4]}},
       {"type": "UnitEnterTrigger"}]},
     {"name": "King", "position": [0, 8, 25], "components": [
       {"type": "Platform.Rigidbody", "id": "kingBody", "fields": {"useGravity": false}},
       {"type": "Platform.SphereCollider", "fields": {"radius": 0.4}},
       {"type": "King", "id": "king", "fields": {"dir": [0, 3, -4], "force": 10,
         "rigidbody": {"ref": "kingBody"}}}]}]},
  {"name": "Win", "position": [10, 0, 10], "components": [
    {"type": "GameRegion2D", "id": "win", "fields": {"size": [4, 4]}}]},
  {"name": "Locations", "components": [
    {"type": "LocationManager", "fields": {"current": {"ref": "location"}}}]},
  {"name": "Screens", "components": [
    {"type": "UIManager", "fields": {"VICTORY": {"ref": "victory"}}}],
   "children": [{"name": "Victory", "active": false, "components": [
     {"type": "VORKEngine.UI.PopUpWindow", "id": "victory"}]}]},
  {"name": "Flow", "components": [
    {"type": "GameManager", "fields": {"allUnitIDs": [1, 2, 3], "ram": {"ref": "ram"},
      "rammerPool": {"ref": "rammers"}, "roguePool": {"ref": "rogues"},
      "helicopterPool": {"ref": "helicopters"}, "unitsQueue": )" +
                                  unitsQueue + R"(,
      "countUpgrade": {"asset": "resources/ArmySize"}, "speedUpgrade": {"asset": "resources/Speed"},
      "strengthUpgrade": {"asset": "resources/Strength"},
      "currencyType": {"asset": "resources/Coins"}, "king": {"ref": "king"},
      "speedEffectPoolName": ")" + speedEffects +
                                  R"(", "strengthEffectPoolName": "StrengthEffects",
      "startedMoney": 100}},
    {"type": "GlobalAI", "fields": {"allUnitIDs": [1, 2, 3], "ram": {"ref": "ram"},
      "winRegion": {"ref": "win"}}},
    {"type": "Income", "fields": {"currencyType": {"asset": "resources/Coins"}}}]}
]})");
    }

    static std::string Kind(const SceneObject& unit) {
        // Goes by the pool and not by the object's name. The unit must carry a PoolObjectHalper,
        // as the result of the lookup is used unchecked; one that has no pool yields "?".
        const auto* pool = unit.GetComponent<VORKEngine::PoolSystem::PoolObjectHalper>()->Pool();
        return pool != nullptr ? pool->Name() : "?";
    }

    // The kinds of the army units in the order they were enabled.
    std::vector<std::string> Army() const {
        // Needs a loaded level, and gives an empty list until the first frame has fielded the
        // units.
        std::vector<std::string> kinds;
        for (const auto& unit : manager->AllUnits()) {
            kinds.push_back(Kind(*unit));
        }
        return kinds;
    }

    static std::shared_ptr<VORKEngine::UpgradeSession> Session(const std::string& name) {
        // Purchases made through this session reach the running level: buying ArmySize here makes
        // the game manager field another unit.
        return Platform::Content::LoadAsset<VORKEngine::Upgrade>("resources/" + name).GetSession();
    }
    static double Coins() {
        // Reads the balance of the same currency asset that the upgrades charge and the game
        // manager pays its starting money into.
        return Platform::Content::LoadAsset<VORKEngine::CurrencyType>("resources/Coins")
            .GetSession()
            ->Quantity();
    }
    static OrderMachine& OrdersOf(const SceneObject& unit) {
        // The unit may be const while its orders stay changeable, so tests can queue orders
        // through this. It must have an order machine, as the unit templates and the ram do.
        return *unit.GetComponent<OrderMachine>();
    }

    // These four are null until the level is loaded. They point at components of the scene, and
    // the fixture never deletes them.
    GameManager* manager = nullptr;
    GlobalAI* march = nullptr;
    Ram* ram = nullptr;
    // The castle's health, for dealing damage or killing it; the Castle component sits on the same
    // object and is reached from here with GetComponent.
    VORKEngine::HealthComponent* castle = nullptr;
};

}  // namespace FlowTests
