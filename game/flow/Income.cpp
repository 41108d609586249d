/*
 * Turns damage to the current castle into currency. Each location start moves the damage
 * subscription to the new castle's health, and every hit reported there adds to the session
 * obtained in Awake. That session is in place before this handler can hear of damage, because the
 * castle is only subscribed to once a location starts.
 */
#include "game/flow/Income.h"

#include "game/castle/Castle.h"
#include "platform/core/Errors.h"
#include "platform/reflection/Attributes.h"

void Income::Describe(Platform::TypeBuilder<Income>& t) {
    using Platform::Visibility;
    t.Name("Income")
        .Field<&Income::currentCastle>("currentCastle", Visibility::Private)
        .Field<&Income::currencyType>("currencyType", Visibility::Public, Platform::NotEmpty())
        .Field<&Income::moneyMultipler>("moneyMultipler");
}

void Income::Awake() {
    // Checked before subscribing, so a missing currency throws without leaving a handler behind on
    // the location manager.
    if (!currencyType) {
        throw Platform::InvalidOperationException("Income needs its currency");
    }
    locations_ = LocationManager::Instance();
    locations_->OnLocationStarted.Add<&Income::OnLocationStarted>(this);
    currencySession = currencyType->GetSession();
}

void Income::OnDestroy() {
    if (LocationManager* manager = locations_.Get()) {
        manager->OnLocationStarted.Remove<&Income::OnLocationStarted>(this);
    }
    if (VORKEngine::HealthComponent* health = currentCastle.Get()) {
        health->OnDamaged.Remove<&Income::OnDamaged>(this);
    }
}

// Moved, never doubled: the same castle started again is left before it is taken anew.
void Income::OnLocationStarted(Location& location) {
    if (VORKEngine::HealthComponent* previous = currentCastle.Get()) {
        previous->OnDamaged.Remove<&Income::OnDamaged>(this);
    }
    ::Castle* castle = location.Castle();
    // A location with no castle, or a castle with no health component, simply earns nothing.
    currentCastle =
        castle != nullptr ? castle->GetComponent<VORKEngine::HealthComponent>() : nullptr;
    if (VORKEngine::HealthComponent* health = currentCastle.Get()) {
        health->OnDamaged.Add<&Income::OnDamaged>(this);
    }
}

// The product is a float, as the damage is; only the running amount is a double.
void Income::OnDamaged(VORKEngine::HealthComponent& /*sender*/,
                       Platform::SceneObject* /*damagingUnit*/, float damage) {
    // With a multiplier of 0.5, a hit of 25 pays 12.5.
    const float paid = moneyMultipler * damage;
    currencySession->AddValue(static_cast<double>(paid), false);
}
