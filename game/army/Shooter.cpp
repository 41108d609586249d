/*
 * Runs a shooting unit: order listeners choose a state, and the state callbacks walk, turn and
 * swing. An attack order goes straight to ATTACK when the target is within reach, otherwise to
 * MOVE towards a computed standing point and from there to ATTACK. A swing only starts an
 * animation; the shot is made when the skin raises its attack event, and the end of the cooldown
 * brings the next swing. moveTarget and attackTarget carry the order's data between these
 * callbacks, and Awake must have bound them before the first order.
 */
#include "game/army/Shooter.h"

#include <algorithm>

#include "framework/behaviour/DefaultStates.h"
#include "framework/presentation/DefaultAnimations.h"
#include "framework/units/HealthComponent.h"
#include "game/army/WalkStep.h"
#include "platform/core/Errors.h"
#include "platform/scene/Transform.h"

namespace {

using VORKEngine::DefaultAnimations;
using VORKEngine::OrderSystem::AttackTargetOrder;
using VORKEngine::OrderSystem::IdleOrder;
using VORKEngine::OrderSystem::MoveOrder;
using VORKEngine::OrderSystem::OrderMachineEvent;
using VORKEngine::StateSystem::DefaultStates;
using VORKEngine::StateSystem::StateCallback;

using AttackTargetHandler = OrderMachineEvent::CallbackHandler<AttackTargetOrder>;
using MoveHandler = OrderMachineEvent::CallbackHandler<MoveOrder>;
using IdleHandler = OrderMachineEvent::CallbackHandler<IdleOrder>;
using AnimationEventHandler = VORKEngine::SortedEvent<std::string>::SortedEventHandler;
using CooldownHandler = Platform::Event<VORKEngine::AttackComponent&>::Handler;

// The skin's event that looses a shot.
const std::string kAttackEvent(DefaultAnimations::ATTACK);

// A target without a HealthComponent counts as alive, so it is shot at for as long as it exists
// and the order lasts.
bool IsDead(const Platform::SceneObject& target) {
    const auto* health = target.GetComponent<VORKEngine::HealthComponent>();
    return health != nullptr && health->IsDead();
}

}  // namespace

void Shooter::Describe(Platform::TypeBuilder<Shooter>& t) {
    t.Name("Shooter")
        .Field<&Shooter::orderMachine>("orderMachine", Platform::Visibility::Protected)
        .Field<&Shooter::stateMachine>("stateMachine", Platform::Visibility::Protected)
        .Field<&Shooter::moveComponent>("moveComponent", Platform::Visibility::Protected)
        .Field<&Shooter::skinController>("skinController", Platform::Visibility::Protected)
        .Field<&Shooter::attackComponent>("attackComponent", Platform::Visibility::Protected)
        .Field<&Shooter::moveTarget>("moveTarget")
        .Field<&Shooter::attackTarget>("attackTarget");
}

// Throws with the unit's type, its object's name and the missing component's type, so a wrongly
// assembled unit can be found from the message. As a template defined in this file, it is meant
// for use here only.
template <class T>
T& Shooter::Require() {
    T* found = GetComponent<T>();
    if (found == nullptr) {
        throw Platform::InvalidOperationException(
            GetType().ShortName() + " of '" + GetSceneObject().Name() + "' has no " +
            Platform::TypeOf<T>().ShortName() + " on its object");
    }
    return *found;
}

void Shooter::Awake() {
    // All five components are fetched before a member is set or a listener added, so a missing one
    // throws without leaving the unit half subscribed.
    auto& orders = Require<VORKEngine::OrderSystem::OrderMachine>();
    auto& states = Require<VORKEngine::StateSystem::StateMachine>();
    auto& mover = Require<VORKEngine::MoveComponent>();
    auto& skins = Require<VORKEngine::SkinController>();
    auto& attack = Require<VORKEngine::AttackComponent>();
    orderMachine = orders;
    stateMachine = states;
    moveComponent = mover;
    skinController = skins;
    attackComponent = attack;

    skins.OnAnimationEvent.AddListener(kAttackEvent,
                                       AnimationEventHandler::Bind<&Shooter::OnAttackEvent>(this));
    orders.OnOrderReceived.AddListener<AttackTargetOrder>(
        AttackTargetHandler::Bind<&Shooter::OnAttackTargetOrder>(this));
    orders.OnOrderReceived.AddListener<MoveOrder>(MoveHandler::Bind<&Shooter::OnMoveOrder>(this));
    orders.OnOrderReceived.AddListener<IdleOrder>(IdleHandler::Bind<&Shooter::OnIdleOrder>(this));
    states.AddStateListeners(DefaultStates::MOVE, StateCallback::Bind<&Shooter::EnterMove>(this),
                             StateCallback::Bind<&Shooter::MoveStep>(this));
    // The cooldown event is not bound in Awake: EnterAttack adds it and LeaveAttack removes it,
    // which limits cooldown swings to the ATTACK state.
    states.AddStateListeners(DefaultStates::ATTACK,
                             StateCallback::Bind<&Shooter::EnterAttack>(this),
                             StateCallback::Bind<&Shooter::AttackStep>(this),
                             StateCallback::Bind<&Shooter::LeaveAttack>(this));
    states.AddStateListeners(DefaultStates::IDLE, StateCallback::Bind<&Shooter::EnterIdle>(this));
}

// The other components of the unit may outlive this one; none of them may call it after.
void Shooter::OnDestroy() {
    // Each component is looked up and checked separately, because some may already be gone while
    // others live on.
    if (auto* skins = skinController.Get()) {
        skins->OnAnimationEvent.RemoveListener(
            kAttackEvent, AnimationEventHandler::Bind<&Shooter::OnAttackEvent>(this));
    }
    if (auto* orders = orderMachine.Get()) {
        orders->OnOrderReceived.RemoveListener<AttackTargetOrder>(
            AttackTargetHandler::Bind<&Shooter::OnAttackTargetOrder>(this));
        orders->OnOrderReceived.RemoveListener<MoveOrder>(
            MoveHandler::Bind<&Shooter::OnMoveOrder>(this));
        orders->OnOrderReceived.RemoveListener<IdleOrder>(
            IdleHandler::Bind<&Shooter::OnIdleOrder>(this));
    }
    if (auto* states = stateMachine.Get()) {
        states->RemoveStateListeners(DefaultStates::MOVE,
                                     StateCallback::Bind<&Shooter::EnterMove>(this),
                                     StateCallback::Bind<&Shooter::MoveStep>(this));
        states->RemoveStateListeners(DefaultStates::ATTACK,
                                     StateCallback::Bind<&Shooter::EnterAttack>(this),
                                     StateCallback::Bind<&Shooter::AttackStep>(this),
                                     StateCallback::Bind<&Shooter::LeaveAttack>(this));
        states->RemoveStateListeners(DefaultStates::IDLE,
                                     StateCallback::Bind<&Shooter::EnterIdle>(this));
    }
    // The unit can be destroyed in the middle of an attack, before LeaveAttack has run. Outside an
    // attack there is no such handler, and the removal is asked for all the same.
    if (auto* attack = attackComponent.Get()) {
        attack->OnCooldownElapsed.Remove(CooldownHandler::Bind<&Shooter::OnCooldownElapsed>(this));
    }
}

// A target that is gone already leaves nothing to do.
void Shooter::OnAttackTargetOrder(const AttackTargetOrder& order) {
    attackTarget = order.target;
    Platform::SceneObject* target = attackTarget.Get();
    // The direction is the fixed forward axis, not the way the unit happens to face, and the same
    // one serves both the reach test and the standing point.
    const Platform::Vec3 forward = Platform::Vec3::Forward();
    if (target != nullptr && attackComponent->IsWithinRay(*target, forward)) {
        stateMachine->SetNextState(DefaultStates::ATTACK);
        return;
    }
    Platform::Vec3 position;
    // The position is used only when the call reports success; on failure moveTarget keeps its old
    // value.
    if (target != nullptr && attackComponent->MathAttackPosition(*target, forward, position)) {
        moveTarget = position;
        stateMachine->SetNextState(DefaultStates::MOVE);
        return;
    }
    // Also reached when the target exists but no standing point is found for it. Completing the
    // order keeps an attack that cannot be carried out from holding up the queue.
    orderMachine->CompliteCurrentOrder();
}

void Shooter::OnMoveOrder(const MoveOrder& order) {
    moveTarget = order.target;
    stateMachine->SetNextState(DefaultStates::MOVE);
}

void Shooter::OnIdleOrder(const IdleOrder& /*order*/) {
    stateMachine->SetNextState(DefaultStates::IDLE);
}

void Shooter::EnterMove() {
    PlayWithDefaultSpeed(DefaultAnimations::MOVE);
}

// One walk serves both move and attack orders, so on arrival the current order decides what comes
// next: a move order is completed, while an attack order stays current and goes on in ATTACK.
void Shooter::MoveStep() {
    if (!WalkStep(*moveComponent, GetTransform(), moveTarget)) {
        return;
    }
    // The next order's listener has chosen its state: an attack order that follows decides for
    // itself whether to attack from here or to walk on to its standing point.
    if (orderMachine->GetCurrentOrder<MoveOrder>() != nullptr) {
        orderMachine->CompliteCurrentOrder();
        // With a move and then an attack queued, the attack may be current by now. Without this
        // return the check below would see it and force ATTACK, even if its target is still out of
        // reach.
        return;
    }
    if (orderMachine->GetCurrentOrder<AttackTargetOrder>() != nullptr) {
        stateMachine->SetNextState(DefaultStates::ATTACK);
    }
}

void Shooter::EnterIdle() {
    PlayWithDefaultSpeed(DefaultAnimations::IDLE);
}

void Shooter::EnterAttack() {
    // A cooldown still running from an earlier attack is waited out, so leaving the state and
    // coming back does not win an extra shot; its end starts the swing through the handler added
    // below.
    if (!attackComponent->IsCooldowned()) {
        Swing();
    }
    attackComponent->OnCooldownElapsed.Add(
        CooldownHandler::Bind<&Shooter::OnCooldownElapsed>(this));
}

void Shooter::AttackStep() {
    TurnToTarget();
}

// Without this, a cooldown that runs out while the unit walks or stands idle would start a swing
// there.
void Shooter::LeaveAttack() {
    attackComponent->OnCooldownElapsed.Remove(
        CooldownHandler::Bind<&Shooter::OnCooldownElapsed>(this));
}

// Called on each update in ATTACK, so the unit keeps facing a target that moves. The turned result
// is not used: swings do not wait for the turn to finish.
void Shooter::TurnToTarget() {
    if (const Platform::SceneObject* target = attackTarget.Get()) {
        bool turned = false;
        moveComponent->RotateToPointUpdate(target->GetTransform().Position(), turned);
    }
}

// A cooldown shorter than the clip speeds the clip up to fit it; a longer one leaves the clip
// at its own length.
void Shooter::Swing() {
    VORKEngine::Skin* skin = skinController->Skin();
    // The shot depends on the clip's attack event, so without a skin this swing passes with no
    // shot.
    if (skin == nullptr) {
        return;
    }
    const std::string_view animation = SwingAnimation();
    const float length = skin->GetAnimationLength(animation);
    skin->PlayAnimation(animation, std::min(length, length * attackComponent->Cooldown()), 0.0F);
}

// Swings without looking at the target; whether it is still alive is settled in OnAttackEvent,
// when the shot is due.
void Shooter::OnCooldownElapsed(VORKEngine::AttackComponent& /*sender*/) {
    Swing();
}

// A shot at a target that is dead or gone ends the attack order instead; it is never fired,
// whatever order is current by then.
void Shooter::OnAttackEvent(const std::string& /*eventName*/) {
    // Checked at the moment of the shot, as the target may have died or gone since the swing
    // began.
    Platform::SceneObject* target = attackTarget.Get();
    if (target != nullptr && !IsDead(*target)) {
        attackComponent->AttackTarget(*target);
        return;
    }
    // The event may arrive after another order has become current. Completing without this check
    // would then end, say, a move order that has nothing to do with the lost target.
    if (orderMachine->GetCurrentOrder<AttackTargetOrder>() != nullptr) {
        orderMachine->CompliteCurrentOrder();
    }
}

// With no skin the animation is skipped and the state goes on without it.
void Shooter::PlayWithDefaultSpeed(std::string_view animation) {
    if (VORKEngine::Skin* skin = skinController->Skin()) {
        skin->PlayAnimationWithDefaultSpeed(animation, 0.0F);
    }
}
