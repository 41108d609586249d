/*
 * Passes what happens to the castle's HealthComponent on to the door: ram damage sends the
 * fraction of health left, death sends 0. Both handlers are attached in Awake and detached in
 * OnDestroy. Damage from any source also sets hurt_, the flag that lets Renew do its work and that
 * Renew clears.
 */
#include "game/castle/Castle.h"

#include "game/army/RamWeapon.h"
#include "game/army/RequiredComponent.h"
#include "game/castle/CastleDestroyer.h"
#include "platform/reflection/Attributes.h"

void Castle::Describe(Platform::TypeBuilder<Castle>& t) {
    t.Name("Castle")
        .Field<&Castle::health>("health", Platform::Visibility::Private)
        .Field<&Castle::door>("door")
        .Field<&Castle::localEnterPath>("localEnterPath", Platform::Visibility::Public,
                                        Platform::NotEmpty())
        .Field<&Castle::dooEfect>("dooEfect");
}

void Castle::Awake() {
    health = RequiredComponent<VORKEngine::HealthComponent>(*this);
    health->OnDamaged.Add<&Castle::OnDamaged>(this);
    health->OnDead.Add<&Castle::OnDead>(this);
}

void Castle::OnDestroy() {
    Unsubscribe();
}

void Castle::Unsubscribe() {
    if (health) {
        health->OnDamaged.Remove<&Castle::OnDamaged>(this);
        health->OnDead.Remove<&Castle::OnDead>(this);
    }
}

// Only the ram breaks planks out; arrows and rockets leave the door as it is.
void Castle::OnDamaged(VORKEngine::HealthComponent& sender, Platform::SceneObject* damagingUnit,
                       float) {
    // Set ahead of the filter below, so damage that leaves the door alone still makes the next
    // Renew restore the castle.
    hurt_ = true;
    // A blow that leaves no health is left to OnDead, so the door's collapse comes from there.
    if (sender.HP() <= 0.0F || !door || damagingUnit == nullptr ||
        damagingUnit->GetComponent<RamWeapon>() == nullptr) {
        return;
    }
    door->SetHealthPercent(sender.GetClipedHpPercent());
}

void Castle::OnDead(VORKEngine::HealthComponent&, Platform::SceneObject*) {
    if (door) {
        door->SetHealthPercent(0.0F);
    }
}

void Castle::Renew() {
    if (!hurt_) {
        return;
    }
    hurt_ = false;
    if (CastleDestroyer* destroyer = GetComponent<CastleDestroyer>()) {
        destroyer->Renew();
    }
    if (door) {
        door->Renew();
    }
    if (dooEfect) {
        dooEfect->Kill();
    }
    if (health) {
        health->ResetHp();
    }
}
