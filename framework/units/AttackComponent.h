#pragma once

#include <string>
#include <vector>

#include "framework/containers/RangedFloat.h"
#include "framework/core/Timer.h"
#include "framework/units/StatsComponent.h"
#include "framework/units/Weapon.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/physics/RaycastHit.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine {

// A unit's attack: its reach, strength and cooldown, and the weapon that delivers the blow. It
// answers where the unit can hit a target from, fires the weapon and runs the cooldown. With a
// StatsComponent on the object, the "Strength" and "AttackCooldown" stats replace the authored
// strength and cooldown speed from their first change on.
class AttackComponent : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(AttackComponent, ::Platform::SceneComponent)

    using OnCooldownElapsedHandler = Platform::Delegate<void(AttackComponent& sender)>;
    using OnCanAttackHandler = Platform::Delegate<void(AttackComponent& sender)>;

    // Slack added to the reach, shared by all attack components.
    inline static float inaccuracyRange = 0.001F;

    float Range() const { return range.min; }
    // This unit's own reach inside range.
    float OffsetedRange() const { return range.Evaluate(rangeFixedOffset); }
    // Seconds of one cooldown in game time.
    float Cooldown() const { return baseCooldown / cooldownSpeed; }
    float BaseCooldown() const { return baseCooldown; }
    void BaseCooldown(float value) { baseCooldown = value; }
    float CooldownSpeed() const { return cooldownSpeed; }
    void CooldownSpeed(float value) { cooldownSpeed = value; }
    float Strength() const { return strength; }
    void Strength(float value) { strength = value; }

    // True while the unit may not attack yet.
    bool IsCooldowned() const { return cooldownTimer.isRunned(); }
    bool IsWithinRange(const Platform::SceneObject& target) const;
    // Whether the line from the unit along rayDirection, as long as its reach, crosses a
    // collider of target's body.
    bool IsWithinRay(const Platform::SceneObject& target, Platform::Vec3 rayDirection);
    // The point on the line to the target that lies this unit's reach short of it.
    Platform::Vec3 MathAttackPosition(const Platform::SceneObject& target) const;
    // The point along rayDirection through the unit that lies its reach short of where the line
    // first meets target's body; false, with the zero vector, when the line misses it.
    bool MathAttackPosition(const Platform::SceneObject& target, Platform::Vec3 rayDirection,
                            Platform::Vec3& point);
    // Fires the weapon and starts a fresh cooldown; a running one ends first, with its events.
    // An error without a weapon.
    void AttackTarget(Platform::SceneObject& target);
    void UpdateRandomOffset();
    void SetRange(float value) { range.min = value; }

    RangedFloat range;
    Platform::Ref<Weapon> weapon;

    // Raised in this order each time a cooldown ends: run out, reset or restarted.
    Platform::Event<AttackComponent&> OnCooldownElapsed;
    Platform::Event<AttackComponent&> OnCanAttack;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnStrengthChanged(const std::string& statName, BuffSystem::ModifiedFloatStat& stat);
    void OnCooldownChanged(const std::string& statName, BuffSystem::ModifiedFloatStat& stat);
    void OnReset(const Platform::Ref<Platform::SceneObject>& sceneObject);
    void OnCooldownStoped(Utils::Timer& timer, Utils::Timer::StopResone reason);
    // Every collider crossed from the unit along direction within maxDistance, into hits_.
    void CastFromUnit(Platform::Vec3 direction, float maxDistance);
    bool IsTargetHit(const Platform::RaycastHit& hit, const Platform::SceneObject& target) const;

    float rangeFixedOffset = 0.0F;
    Platform::Ref<BuffSystem::StatsComponent> stats;
    float baseCooldown = 1.0F;
    float cooldownSpeed = 1.0F;
    float strength = 0.0F;
    Utils::Timer cooldownTimer;
    // Reused by every ray test, so that they do not allocate once it has grown.
    std::vector<Platform::RaycastHit> hits_;
    // The object this component listens to the reset of.
    Platform::Ref<Platform::SceneObject> resetKey_;
};

}  // namespace VORKEngine
