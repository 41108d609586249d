/*
 * Keeps hit points as one unclamped number and tells subscribers when it is written. The plain
 * setters write hp and raise OnChanged, whereas a hit, whether a fixed amount, a share of hpMax or
 * a kill, goes through GiveDamage, the one method here that raises OnDamaged and OnDead. Update
 * adds regeneration while hp is above 0, so a dead object stays dead until something else lifts
 * hp.
 */
#include "framework/units/HealthComponent.h"

#include <algorithm>

#include "platform/journal/RunJournal.h"
#include "platform/reflection/Attributes.h"
#include "platform/scene/Time.h"

namespace VORKEngine {

void HealthComponent::Describe(Platform::TypeBuilder<HealthComponent>& t) {
    t.Name("VORKEngine.HealthComponent")
        .Field<&HealthComponent::hpMax>("hpMax")
        .Field<&HealthComponent::hp>("hp", Platform::Visibility::Private,
                                     Platform::SerializeField())
        .Field<&HealthComponent::regenerationRate>("regenerationRate")
        .Field<&HealthComponent::attackOffsetRegion>("attackOffsetRegion");
}

void HealthComponent::HP(float value) {
    SetHp(value);
}

float HealthComponent::GetHpPercent() const {
    return hpMax == 0.0F ? 0.0F : hp / hpMax;
}

// An overhealed 120 of 100 hp gives 1.2, returned as 1; -10 of 100 gives 0.
float HealthComponent::GetClipedHpPercent() const {
    return std::clamp(GetHpPercent(), 0.0F, 1.0F);
}

void HealthComponent::SetHp(float value) {
    hp = value;
    OnChanged.Invoke(*this);
}

void HealthComponent::AddHp(float value) {
    hp += value;
    OnChanged.Invoke(*this);
}

// Reaching 0 this way leaves nothing for OnDead later: unless hp is raised first, the next
// GiveDamage starts at 0 or below.
void HealthComponent::RemoveHp(float value) {
    hp -= value;
    OnChanged.Invoke(*this);
}

// The value is a share of hpMax, not 0..100: with hpMax 80, 0.25 gives 20, and 1.5 gives 120 as
// nothing clamps it.
void HealthComponent::SetHpPercent(float value) {
    hp = hpMax * value;
    OnChanged.Invoke(*this);
}

void HealthComponent::ResetHp() {
    hp = hpMax;
    OnChanged.Invoke(*this);
}

void HealthComponent::SetHpMax(float value) {
    hpMax = value;
}

void HealthComponent::GiveDamage(Platform::SceneObject* damagingUnit, float damage) {
    // Kept from before the hit so that OnDead marks only the crossing: 5 hp hit for 8 gives -3 and
    // raises it, a further hit on -3 does not.
    const float before = hp;
    hp = before - damage;
    Platform::RunJournal::Note("damage", GetSceneObject().Name(), damage);
    // Outside a frame a subscriber's Destroy frees this component at once; what is left of
    // the hit must not touch it then.
    const Platform::Ref<HealthComponent> self(this);
    OnDamaged.Invoke(*this, damagingUnit, damage);
    if (!self) {
        return;
    }
    // Read again: a damage subscriber may have healed the object.
    if (before > 0.0F && hp <= 0.0F) {
        OnDead.Invoke(*this, damagingUnit);
        if (!self) {
            return;
        }
    }
    OnChanged.Invoke(*this);
}

void HealthComponent::GivePercentDamage(Platform::SceneObject* damagingUnit, float damage) {
    GiveDamage(damagingUnit, hpMax * damage);
}

void HealthComponent::Kill(Platform::SceneObject* damagingUnit) {
    GiveDamage(damagingUnit, hp);
}

Platform::Vec3 HealthComponent::GetRandomAttackOffset() const {
    ISpawner* region = attackOffsetRegion.Get();
    return region != nullptr ? region->GetRandomPoint() : Platform::Vec3::Zero();
}

void HealthComponent::Update() {
    if (hp > 0.0F) {
        const float gained = regenerationRate * Platform::Time::DeltaTime();
        // Gaining nothing with no one to tell leaves all as it was: the castle's pieces, every
        // frame.
        if (gained != 0.0F || OnChanged.HasSubscribers()) {
            hp += gained;
            OnChanged.Invoke(*this);
        }
    }
}

void HealthComponent::OnDestroy() {
    OnDead.Clear();
    OnDamaged.Clear();
}

}  // namespace VORKEngine
