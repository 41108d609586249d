#pragma once

#include <string>

#include "framework/behaviour/AttackTargetOrder.h"
#include "framework/behaviour/MoveOrder.h"
#include "framework/behaviour/OrderMachine.h"
#include "framework/behaviour/StateMachine.h"
#include "framework/presentation/RamSkin.h"
#include "framework/presentation/SkinController.h"
#include "framework/units/AttackComponent.h"
#include "framework/units/MoveComponent.h"
#include "game/army/AttachModule.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

// The battering ram. It moves only while its front-left carrying point is held, grows with the
// rows its carriers hold, and strikes along world forward (+z) with a swing of all carriers;
// the blow lands on its skin's "Attack" animation event. Executes attack and move orders.
class Ram : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Ram, ::Platform::SceneComponent)

    // Required; its skin carries a RamSkin.
    Platform::Ref<VORKEngine::SkinController> skinController;
    AttachModule attachModule;

    // Where the ram goes, or faces while it attacks.
    Platform::Vec3 MoveTarget() const { return moveTarget; }
    Platform::SceneObject* AttackTarget() const { return attackTarget.Get(); }
    // The ram's shift from its anchor; z is minus half the span of the occupied rows.
    Platform::Vec3 Offset() const { return offset; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAttackTargetOrder(const VORKEngine::OrderSystem::AttackTargetOrder& order);
    void OnMoveOrder(const VORKEngine::OrderSystem::MoveOrder& order);
    void EnterMove();
    void UpdateMove();
    void EnterAttack();
    void UpdateAttack();
    void ExitAttack();
    // To "Attack", or a fresh swing when already there with no cooldown running to bring one.
    void Attack();

    void OnCooldownElapsed(VORKEngine::AttackComponent& sender);
    void StartSwing();
    void OnAttackEvent(const std::string& eventName);
    // A gone or dead target ends the current attack order; true when there is nothing to hit.
    bool CompleteIfTargetOver();

    void OnAttached(Platform::SceneObject& unit);
    void OnUnAttached(Platform::SceneObject& unit);
    void ApplySpeed();
    void ApplyRamLength();
    // None once the skin controller or its skin is gone.
    VORKEngine::Skin* CurrentSkin() const;
    VORKEngine::RamSkin* RamSkinOf() const;

    Platform::Ref<VORKEngine::OrderSystem::OrderMachine> orderMachine;
    Platform::Ref<VORKEngine::StateSystem::StateMachine> stateMachine;
    Platform::Ref<VORKEngine::MoveComponent> moveComponent;
    Platform::Ref<VORKEngine::AttackComponent> attackComponent;
    Platform::Vec3 moveTarget;
    Platform::Ref<Platform::SceneObject> attackTarget;
    Platform::Vec3 offset;
};
