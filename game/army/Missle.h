#pragma once

#include <cstdint>

#include "framework/behaviour/LocalStateMachine.h"
#include "framework/core/PoolObjectHalper.h"
#include "framework/core/Timer.h"
#include "framework/units/OwnerController.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Physics.h"
#include "platform/reflection/Reflect.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

// A pooled shot that flies an arc to its target, whose aim point it follows, and damages what
// it strikes. It covers `speed` units a second of the distance the target stood at when it was
// launched, so a flight lasts that distance / speed seconds whatever the target does. Between
// physics steps it casts a ray along the way it went, which catches what it passes through
// once its first 0.1 s are over.
class Missle : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Missle, ::Platform::SceneComponent)

    enum class State : int32_t { None = 0, Fly = 1, Death = 2 };

    // Seconds after launch in which it strikes nothing.
    static constexpr float OFF_COLLISION_TIME = 0.1F;

    // Launches from startPos at target, aiming at the target's position moved by offset.
    // InvalidOperationException, with the projectile back in its pool, when the projectile
    // has no OwnerController or its physicalCurve has no keys.
    void Ini(Platform::SceneObject* owner, Platform::Vec3 startPos, Platform::SceneObject& target,
             Platform::Vec3 offset, float damage);
    // Damages the health on damagedobject (none: nothing) and starts fading out.
    void Hit(Platform::SceneObject* damagedobject);
    // Back to the pool at once, without damage.
    void Deatcive();

    State CurrentState() const { return stateMachine.CurrentState(); }
    Platform::SceneObject* Target() const { return target.Get(); }
    float FullDistance() const { return fullDistance; }
    float CoveredDistance() const { return coveredDistance; }
    float Damage() const { return damage; }

    int32_t layerMask = Platform::Physics::kAllLayers;
    // Height of the arc: the curve's value times this.
    float trajectory = 0.1F;
    // Seconds in Death before going back to the pool.
    float decayTime = 1.0F;
    // Units of the launch distance covered per second.
    float speed = 1.0F;
    // Arc height over flight progress 0..1.
    Platform::AnimationCurve physicalCurve;
    bool isDeathResetRotate = false;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void EnterFly();
    void FlyStep();
    void EnterDeath();
    void OnDecayStoped(VORKEngine::Utils::Timer& timer,
                       VORKEngine::Utils::Timer::StopResone reason);
    void PlayAnimation(const char* name);

    Platform::Ref<VORKEngine::PoolSystem::PoolObjectHalper> poolObject;
    Platform::Ref<VORKEngine::FractionSystem::OwnerController> ownerController;
    Platform::Ref<Platform::Animator> animator;
    Platform::Ref<Platform::TrailRenderer> trail;
    VORKEngine::Utils::LocalStateMachine<State> stateMachine;
    VORKEngine::Utils::Timer decayTimer;
    VORKEngine::Utils::Timer offCollisionTimer;
    Platform::Vec3 startPos;
    Platform::Ref<Platform::SceneObject> target;
    Platform::Vec3 offset;
    float fullDistance = 0.0F;
    float coveredDistance = 0.0F;
    float damage = 0.0F;
    Platform::Vec3 fixedOldPos;
};

VORK_REFLECT_ENUM(Missle::State)
