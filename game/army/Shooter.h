#pragma once

#include <string>
#include <string_view>

#include "framework/behaviour/AttackTargetOrder.h"
#include "framework/behaviour/MoveOrder.h"
#include "framework/behaviour/Order.h"
#include "framework/behaviour/OrderMachine.h"
#include "framework/behaviour/StateMachine.h"
#include "framework/presentation/SkinController.h"
#include "framework/units/AttackComponent.h"
#include "framework/units/MoveComponent.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

// What rogues and helicopters share: told through their order machine, they go along world
// forward to where their target lies on that line within reach and shoot at it there, one
// shot per swing of their skin, a swing at the end of every cooldown. Each order class sets a
// state of their state machine; nothing else does.
class Shooter : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Shooter, ::Platform::SceneComponent)

    // The point it goes to.
    Platform::Vec3 moveTarget;
    Platform::Ref<Platform::SceneObject> attackTarget;

protected:
    // The order machine, state machine, move, skin controller and attack components of the
    // object are required: InvalidOperationException naming the first one missing, before
    // anything subscribes.
    void Awake() override;
    void OnDestroy() override;

    // The skin's clip of one swing; its "Attack" event is the shot.
    virtual std::string_view SwingAnimation() const = 0;
    // The "Attack" state.
    virtual void EnterAttack();
    virtual void AttackStep();
    virtual void LeaveAttack();

    // Facing the target, unless it is gone.
    void TurnToTarget();

    Platform::Ref<VORKEngine::OrderSystem::OrderMachine> orderMachine;
    Platform::Ref<VORKEngine::StateSystem::StateMachine> stateMachine;
    Platform::Ref<VORKEngine::MoveComponent> moveComponent;
    Platform::Ref<VORKEngine::SkinController> skinController;
    Platform::Ref<VORKEngine::AttackComponent> attackComponent;

private:
    template <class T>
    T& Require();

    void OnAttackTargetOrder(const VORKEngine::OrderSystem::AttackTargetOrder& order);
    void OnMoveOrder(const VORKEngine::OrderSystem::MoveOrder& order);
    void OnIdleOrder(const VORKEngine::OrderSystem::IdleOrder& order);
    void EnterMove();
    void MoveStep();
    void EnterIdle();
    void Swing();
    void OnCooldownElapsed(VORKEngine::AttackComponent& sender);
    void OnAttackEvent(const std::string& eventName);
    void PlayWithDefaultSpeed(std::string_view animation);
};
