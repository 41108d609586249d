#pragma once

#include <memory>

#include "framework/core/ScSingleton.h"
#include "framework/economy/CurrencySession.h"
#include "framework/economy/CurrencyType.h"
#include "framework/units/HealthComponent.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneObject.h"

// Pays moneyMultipler of the currency for every point of damage the current castle takes.
class Income : public VORKEngine::Singletons::ScSingleton<Income> {
public:
    VORK_REFLECT_OBJECT(Income, ::Platform::SceneComponent)

    VORKEngine::HealthComponent* CurrentCastle() const { return currentCastle.Get(); }

    Platform::Ref<VORKEngine::CurrencyType> currencyType;
    float moneyMultipler = 1.0F;

protected:
    // Needs the currency.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLocationStarted(Location& location);
    void OnDamaged(VORKEngine::HealthComponent& sender, Platform::SceneObject* damagingUnit,
                   float damage);

    Platform::Ref<VORKEngine::HealthComponent> currentCastle;
    std::shared_ptr<VORKEngine::CurrencySession> currencySession;
    // The manager subscribed to, which may go before this one does.
    Platform::Ref<LocationManager> locations_;
};
