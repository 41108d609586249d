#pragma once

#include "framework/units/ISpawner.h"
#include "platform/core/Delegate.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine {

// Hit points of anything that can be damaged. hp is not clamped: regeneration and AddHp may
// raise it above hpMax, damage may take it below 0; GetClipedHpPercent gives a bounded value.
// Alive while hp > 0. Every change of hp raises OnChanged, also when the value stays the same.
class HealthComponent : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(HealthComponent, ::Platform::SceneComponent)

    // killingUnit and damagingUnit may be none.
    using EventOnDead =
        Platform::Delegate<void(HealthComponent& killedHealth, Platform::SceneObject* killingUnit)>;
    using EventOnDamaged = Platform::Delegate<void(
        HealthComponent& damagedHealth, Platform::SceneObject* damagingUnit, float damage)>;
    using EventOnChanged = Platform::Delegate<void(HealthComponent& health)>;

    float HP() const { return hp; }
    void HP(float value);
    bool IsDead() const { return hp <= 0.0F; }

    // hp / hpMax; 0 when hpMax is 0.
    float GetHpPercent() const;
    // GetHpPercent limited to 0..1.
    float GetClipedHpPercent() const;

    void SetHp(float value);
    void AddHp(float value);
    // Takes hp away without announcing damage or death.
    void RemoveHp(float value);
    void SetHpPercent(float value);
    // Back to full health; the way a dead object comes back to life.
    void ResetHp();
    // Changes the maximum only: hp stays and nothing is raised.
    void SetHpMax(float value);

    // Subtracts damage (a negative damage heals), raises OnDamaged, then OnDead when this hit
    // took a living object to 0 or below, then OnChanged.
    void GiveDamage(Platform::SceneObject* damagingUnit, float damage);
    // damage is a fraction of hpMax.
    void GivePercentDamage(Platform::SceneObject* damagingUnit, float damage);
    // Damage of exactly hp, leaving 0.
    void Kill(Platform::SceneObject* damagingUnit);

    // A random point of attackOffsetRegion; zero without one.
    Platform::Vec3 GetRandomAttackOffset() const;

    float hpMax = 1.0F;
    // Health per second gained while alive.
    float regenerationRate = 0.0F;
    // Where attackers spread their aim; may be none.
    Platform::Ref<ISpawner> attackOffsetRegion;

    Platform::Event<HealthComponent&, Platform::SceneObject*> OnDead;
    Platform::Event<HealthComponent&, Platform::SceneObject*, float> OnDamaged;
    Platform::Event<HealthComponent&> OnChanged;

protected:
    // Regenerates: every frame while alive, raising OnChanged also at a rate of 0.
    void Update() override;
    void OnDestroy() override;

private:
    float hp = 1.0F;
};

}  // namespace VORKEngine
