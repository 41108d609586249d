#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/behaviour/AttackTargetOrder.h"
#include "framework/core/Pool.h"
#include "framework/economy/CurrencySession.h"
#include "framework/economy/CurrencyType.h"
#include "framework/economy/Upgrade.h"
#include "framework/economy/UpgradeSession.h"
#include "game/army/Ram.h"
#include "game/army/TakeRamOrder.h"
#include "game/flow/EnabledUnits.h"
#include "game/flow/King.h"
#include "game/flow/UnitEnterTrigger.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/regions/GameRegion2D.h"
#include "platform/content/ContentCheckAttribute.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

// Runs a location for the army: at every start it sends the ram against the castle and fields
// the units the army-size upgrade allows, taken from their pools and placed in the spawn region
// with their first orders. It shows an effect on every unit when speed or strength is bought,
// adds the starting money once, and plays the win scene when a unit first enters the castle:
// the door's effect, the king thrown 2 s later, the victory window 6 s after that.
class GameManager : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(GameManager, ::Platform::SceneComponent)

    enum class Unit : int32_t { Rammer = 0, Archer = 1, Helicopter = 2 };

    int32_t UnitsCount() const { return unitsCount; }
    // The enabled army units, in the order they were enabled.
    const std::vector<Platform::Ref<Platform::SceneObject>>& AllUnits() const { return allUnits; }

    // ObjectID identifiers of the objects that count as army units.
    std::vector<int32_t> allUnitIDs;
    Platform::Ref<Ram> ram;
    Platform::Ref<VORKEngine::PoolSystem::Pool> rammerPool;
    Platform::Ref<VORKEngine::PoolSystem::Pool> roguePool;
    Platform::Ref<VORKEngine::PoolSystem::Pool> helicopterPool;
    // Unit number i of the army is of kind unitsQueue[i mod length]; required of content.
    std::vector<Unit> unitsQueue;
    Platform::Ref<VORKEngine::Upgrade> countUpgrade;
    Platform::Ref<VORKEngine::Upgrade> speedUpgrade;
    Platform::Ref<VORKEngine::Upgrade> strengthUpgrade;
    Platform::Ref<VORKEngine::CurrencyType> currencyType;
    Platform::Ref<King> king;
    std::string speedEffectPoolName;
    std::string strengthEffectPoolName;
    double startedMoney = 0.0;

    // The effect pools are looked up by name: a name no pool has would find an empty one.
    void CheckContent(Platform::ContentFindings& findings) const;

protected:
    // Needs the ram, the three unit pools, the three upgrades and the currency; the effect pools
    // must be made before it, or it makes empty ones of those names.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLocationStarted(Location& location);
    void OnCountChanged(VORKEngine::UpgradeSession& session);
    void OnSpeedChanged(VORKEngine::UpgradeSession& session);
    void OnStrengthChanged(VORKEngine::UpgradeSession& session);
    void OnUnitEntry(UnitEnterTrigger& trigger);
    void TopUpArmy(const VORKEngine::UpgradeSession& session);
    void Field(Unit kind);
    void ShowUpgradeEffects(VORKEngine::PoolSystem::Pool* pool);
    Platform::Routine IEWinScene();

    Platform::Ref<Platform::SceneObject> castle;
    Platform::Ref<GameRegion2D> spawn;
    std::vector<Platform::Ref<Platform::SceneObject>> allUnits;
    EnabledUnits allUnitsRoll_{allUnitIDs, allUnits};
    int32_t unitsCount = 0;
    std::shared_ptr<VORKEngine::UpgradeSession> countUpgradeSession;
    std::shared_ptr<VORKEngine::UpgradeSession> speedUpgradeSession;
    std::shared_ptr<VORKEngine::UpgradeSession> strengthUpgradeSession;
    std::shared_ptr<VORKEngine::CurrencySession> currencySession;
    Platform::Ref<VORKEngine::PoolSystem::Pool> speedEffectPool;
    Platform::Ref<VORKEngine::PoolSystem::Pool> strengthEffectPool;
    Platform::RoutineHandle iEnumerator;
    // The first orders, shared by every unit fielded for the location that runs: the ram's and
    // the shooters' attack on its castle, the rammers' take of the ram.
    std::shared_ptr<VORKEngine::OrderSystem::AttackTargetOrder> attackCastle_;
    std::shared_ptr<TakeRamOrder> takeRam_;
    // The manager subscribed to, which may go before this one does.
    Platform::Ref<LocationManager> locations_;
    Platform::WaitForSeconds kingDelay_{2.0F};
    Platform::WaitForSeconds victoryDelay_{6.0F};
};

VORK_REFLECT_ENUM(GameManager::Unit)
