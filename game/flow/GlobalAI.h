#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/behaviour/MoveOrder.h"
#include "framework/behaviour/Order.h"
#include "framework/units/HealthComponent.h"
#include "game/army/JoyOrder.h"
#include "game/army/Ram.h"
#include "game/castle/Castle.h"
#include "game/flow/EnabledUnits.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/regions/GameRegion2D.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

// Tells the army what to do when the current castle falls: the ram and everyone on foot march
// in along the castle's enter path (helicopters stop, rammers ride the ram); 3.7 s later all but
// the helicopters walk back out through the door to the win region and celebrate there.
class GlobalAI : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(GlobalAI, ::Platform::SceneComponent)

    ::Castle* CurrentCastle() const { return currentCastle.Get(); }
    // The enabled units that take part, in the order they were enabled.
    const std::vector<Platform::Ref<Platform::SceneObject>>& AllUnit() const { return allUnit; }

    // ObjectID identifiers of the objects that take part in the march.
    std::vector<int32_t> allUnitIDs;
    Platform::Ref<Ram> ram;
    Platform::Ref<GameRegion2D> winRegion;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLocationStarted(Location& location);
    void OnCastleDead(VORKEngine::HealthComponent& sender, Platform::SceneObject* killingUnit);
    void MarchIn();
    void LeaveCastle();
    Platform::Routine IEWin();

    std::vector<Platform::Ref<Platform::SceneObject>> allUnit;
    EnabledUnits allUnitRoll_{allUnitIDs, allUnit};
    Platform::Ref<::Castle> currentCastle;
    Platform::Ref<VORKEngine::HealthComponent> castleHealth;
    Platform::RoutineHandle iEWin;
    // The way in of the castle that fell, one order a point, kept for the way out. Orders are
    // shared: every unit walks the same ones, so a march makes one per point and not one per
    // point and unit.
    std::vector<std::shared_ptr<VORKEngine::OrderSystem::MoveOrder>> path_;
    std::shared_ptr<VORKEngine::OrderSystem::IdleOrder> idle_;
    std::shared_ptr<JoyOrder> joy_;
    // The manager subscribed to, which may go before this one does.
    Platform::Ref<LocationManager> locations_;
    Platform::WaitForSeconds exitDelay_{3.7F};
};
