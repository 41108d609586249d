#include "game/army/Ram.h"

#include <algorithm>
#include <cmath>

#include "framework/behaviour/DefaultStates.h"
#include "framework/core/SortedEvent.h"
#include "framework/presentation/DefaultAnimations.h"
#include "framework/presentation/Skin.h"
#include "framework/units/HealthComponent.h"
#include "game/army/RequiredComponent.h"
#include "game/army/WalkStep.h"
#include "platform/core/Errors.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"

namespace {

using VORKEngine::DefaultAnimations;
using VORKEngine::OrderSystem::AttackTargetOrder;
using VORKEngine::OrderSystem::MoveOrder;
using VORKEngine::OrderSystem::OrderMachineEvent;
using VORKEngine::StateSystem::DefaultStates;
using VORKEngine::StateSystem::StateCallback;
using AnimationEventHandler = VORKEngine::SortedEvent<std::string>::SortedEventHandler;

// A swing lasts the cooldown over this, and the carriers' push keeps pace with it.
constexpr float kSwingPace = 0.666F;

// The event key of the blow; a std::string once, not per event.
const std::string& AttackEvent() {
    static const std::string name(DefaultAnimations::ATTACK);
    return name;
}

}  // namespace

void Ram::Describe(Platform::TypeBuilder<Ram>& t) {
    t.Name("Ram")
        .Field<&Ram::orderMachine>("orderMachine", Platform::Visibility::Private)
        .Field<&Ram::stateMachine>("stateMachine", Platform::Visibility::Private)
        .Field<&Ram::moveComponent>("moveComponent", Platform::Visibility::Private)
        .Field<&Ram::skinController>("skinController")
        .Field<&Ram::attackComponent>("attackComponent", Platform::Visibility::Private)
        .Field<&Ram::moveTarget>("moveTarget", Platform::Visibility::Private)
        .Field<&Ram::attackTarget>("attackTarget", Platform::Visibility::Private)
        .Field<&Ram::attachModule>("attachModule")
        .Field<&Ram::offset>("offset", Platform::Visibility::Private);
}

void Ram::Awake() {
    if (!skinController) {
        throw Platform::ArgumentNullException("Нет SkinController");
    }
    orderMachine = RequiredComponent<VORKEngine::OrderSystem::OrderMachine>(*this);
    stateMachine = RequiredComponent<VORKEngine::StateSystem::StateMachine>(*this);
    moveComponent = RequiredComponent<VORKEngine::MoveComponent>(*this);
    attackComponent = RequiredComponent<VORKEngine::AttackComponent>(*this);

    orderMachine->OnOrderReceived.AddListener<AttackTargetOrder>(
        OrderMachineEvent::CallbackHandler<AttackTargetOrder>::Bind<&Ram::OnAttackTargetOrder>(
            this));
    orderMachine->OnOrderReceived.AddListener<MoveOrder>(
        OrderMachineEvent::CallbackHandler<MoveOrder>::Bind<&Ram::OnMoveOrder>(this));
    stateMachine->AddStateListeners(DefaultStates::MOVE, StateCallback::Bind<&Ram::EnterMove>(this),
                                    StateCallback::Bind<&Ram::UpdateMove>(this));
    stateMachine->AddStateListeners(
        DefaultStates::ATTACK, StateCallback::Bind<&Ram::EnterAttack>(this),
        StateCallback::Bind<&Ram::UpdateAttack>(this), StateCallback::Bind<&Ram::ExitAttack>(this));

    attachModule.ApplyPositions();
    attachModule.iniInfos();
    attachModule.OnAttached.Add<&Ram::OnAttached>(this);
    attachModule.OnUnAttached.Add<&Ram::OnUnAttached>(this);
    skinController->OnAnimationEvent.AddListener(
        AttackEvent(), AnimationEventHandler::Bind<&Ram::OnAttackEvent>(this));
    ApplySpeed();
    ApplyRamLength();
}

// The siblings and the skin controller may outlive the ram; they must not call it after.
void Ram::OnDestroy() {
    if (orderMachine) {
        orderMachine->OnOrderReceived.RemoveListener<AttackTargetOrder>(
            OrderMachineEvent::CallbackHandler<AttackTargetOrder>::Bind<&Ram::OnAttackTargetOrder>(
                this));
        orderMachine->OnOrderReceived.RemoveListener<MoveOrder>(
            OrderMachineEvent::CallbackHandler<MoveOrder>::Bind<&Ram::OnMoveOrder>(this));
    }
    if (stateMachine) {
        stateMachine->RemoveStateListeners(DefaultStates::MOVE,
                                           StateCallback::Bind<&Ram::EnterMove>(this),
                                           StateCallback::Bind<&Ram::UpdateMove>(this));
        stateMachine->RemoveStateListeners(DefaultStates::ATTACK,
                                           StateCallback::Bind<&Ram::EnterAttack>(this),
                                           StateCallback::Bind<&Ram::UpdateAttack>(this),
                                           StateCallback::Bind<&Ram::ExitAttack>(this));
    }
    if (attackComponent) {
        attackComponent->OnCooldownElapsed.Remove<&Ram::OnCooldownElapsed>(this);
    }
    if (skinController) {
        skinController->OnAnimationEvent.RemoveListener(
            AttackEvent(), AnimationEventHandler::Bind<&Ram::OnAttackEvent>(this));
    }
}

// A target that is gone has nowhere to be struck; the order is over as one that cannot be
// reached.
void Ram::OnAttackTargetOrder(const AttackTargetOrder& order) {
    attackTarget = order.target;
    Platform::SceneObject* target = order.target.Get();
    Platform::Vec3 position;
    if (target != nullptr && attackComponent->IsWithinRay(*target, Platform::Vec3::Forward())) {
        Attack();
    } else if (target != nullptr &&
               attackComponent->MathAttackPosition(*target, Platform::Vec3::Forward(), position)) {
        moveTarget = position;
        stateMachine->SetNextState(DefaultStates::MOVE);
    } else {
        stateMachine->SetNextState(DefaultStates::IDLE);
        orderMachine->CompliteCurrentOrder();
    }
}

void Ram::OnMoveOrder(const MoveOrder& order) {
    moveTarget = order.target;
    stateMachine->SetNextState(DefaultStates::MOVE);
}

void Ram::Attack() {
    if (stateMachine->GetCurrentState() != DefaultStates::ATTACK) {
        stateMachine->SetNextState(DefaultStates::ATTACK);
    } else if (!attackComponent->IsCooldowned()) {
        StartSwing();
    }
}

void Ram::EnterMove() {
    attachModule.PlayUnitsAnimation(DefaultAnimations::MOVE, 1.0F);
    if (VORKEngine::Skin* skin = CurrentSkin()) {
        skin->PlayAnimationWithDefaultSpeed(DefaultAnimations::MOVE, 0);
    }
}

// Only an arrival at the attack position turns into the attack: an attack order that becomes
// current when a move order ends has set its own state, and may still have a way to go.
void Ram::UpdateMove() {
    if (!WalkStep(*moveComponent, GetTransform(), moveTarget)) {
        return;
    }
    if (orderMachine->GetCurrentOrder<MoveOrder>() != nullptr) {
        orderMachine->CompliteCurrentOrder();
    } else if (orderMachine->GetCurrentOrder<AttackTargetOrder>() != nullptr) {
        Attack();
    }
}

// Subscribed before the first swing: a swing that finds the target over may end the order and
// leave the state at once, and leaving unsubscribes.
void Ram::EnterAttack() {
    attackComponent->OnCooldownElapsed.Add<&Ram::OnCooldownElapsed>(this);
    if (!attackComponent->IsCooldowned()) {
        StartSwing();
    }
}

void Ram::UpdateAttack() {
    bool facing = false;
    moveComponent->RotateToPointUpdate(moveTarget, facing);
}

void Ram::ExitAttack() {
    attackComponent->OnCooldownElapsed.Remove<&Ram::OnCooldownElapsed>(this);
}

void Ram::OnCooldownElapsed(VORKEngine::AttackComponent& /*sender*/) {
    StartSwing();
}

void Ram::StartSwing() {
    if (CompleteIfTargetOver()) {
        return;
    }
    const float cooldown = attackComponent->Cooldown();
    attachModule.PlayUnitsAnimation("UseRam", kSwingPace / cooldown);
    if (VORKEngine::Skin* skin = CurrentSkin()) {
        skin->PlayAnimation(DefaultAnimations::ATTACK, cooldown / kSwingPace, 0);
    }
}

void Ram::OnAttackEvent(const std::string& /*eventName*/) {
    if (CompleteIfTargetOver()) {
        return;
    }
    attackComponent->AttackTarget(*attackTarget);
}

bool Ram::CompleteIfTargetOver() {
    const Platform::SceneObject* target = attackTarget.Get();
    const VORKEngine::HealthComponent* health =
        target != nullptr ? target->GetComponent<VORKEngine::HealthComponent>() : nullptr;
    if (target != nullptr && (health == nullptr || !health->IsDead())) {
        return false;
    }
    if (orderMachine->GetCurrentOrder<AttackTargetOrder>() != nullptr) {
        orderMachine->CompliteCurrentOrder();
    }
    return true;
}

void Ram::OnAttached(Platform::SceneObject& /*unit*/) {
    ApplySpeed();
    ApplyRamLength();
    if (stateMachine->GetCurrentState() == DefaultStates::MOVE) {
        attachModule.PlayUnitsAnimation(DefaultAnimations::MOVE, 1.0F);
    }
}

void Ram::OnUnAttached(Platform::SceneObject& /*unit*/) {
    ApplySpeed();
    ApplyRamLength();
}

void Ram::ApplySpeed() {
    moveComponent->SpeedFactor(attachModule.IsForwardEmpty() ? 0.0F : 1.0F);
}

// The carriers stay where they stand in the world: the ram slides back by as much as the grid
// of points slides forward in it.
void Ram::ApplyRamLength() {
    const float span =
        std::abs(attachModule.GetBackmostPosition() - attachModule.GetForwardPosition());
    if (VORKEngine::RamSkin* ramSkin = RamSkinOf()) {
        ramSkin->SetLength(std::max(ramSkin->minLength, span));
    }
    attackComponent->SetRange(1.0F + (span + 1.0F) * 0.5F);

    const float shift = -span / 2 - offset.z;
    if (shift != 0.0F) {
        Platform::Transform& transform = GetTransform();
        Platform::Vec3 position = transform.Position();
        position.z += shift;
        transform.Position(position);
        // A move the ram asked for earlier this frame would take it back to where it stood.
        if (auto* body = GetComponent<Platform::Rigidbody>()) {
            body->MovePosition(position);
        }
    }
    offset.z = -span / 2;
    attachModule.SetOffset(span / 2);

    // The standing point moves with the reach, but only for the attack under way: on a move
    // order the ram keeps going where it was sent.
    Platform::Vec3 position;
    if (Platform::SceneObject* target = attackTarget.Get();
        target != nullptr && orderMachine->GetCurrentOrder<AttackTargetOrder>() != nullptr &&
        attackComponent->MathAttackPosition(*target, Platform::Vec3::Forward(), position)) {
        moveTarget = position;
    }
}

VORKEngine::Skin* Ram::CurrentSkin() const {
    const VORKEngine::SkinController* controller = skinController.Get();
    return controller != nullptr ? controller->Skin() : nullptr;
}

VORKEngine::RamSkin* Ram::RamSkinOf() const {
    const VORKEngine::Skin* skin = CurrentSkin();
    return skin != nullptr ? skin->GetComponent<VORKEngine::RamSkin>() : nullptr;
}
