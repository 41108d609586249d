/*
 * Turns orders into walking and into holding a carrying point on a ram. A take-ram order reserves
 * a point through the ram's attachModule, UpdateMove walks to it, and the unit is attached on
 * arrival; with no point free, the rammer subscribes to the ram's OnUnAttached and queues the
 * order again from OnPointFreed. Order listeners choose the state, state callbacks play the
 * animation and walk, and an arrival completes the order. Awake has to run before the first order,
 * as it fetches the siblings and subscribes to them.
 */
#include "game/army/Rammer.h"

#include <memory>

#include "framework/behaviour/DefaultStates.h"
#include "framework/presentation/DefaultAnimations.h"
#include "framework/presentation/Skin.h"
#include "game/army/Ram.h"
#include "game/army/RequiredComponent.h"
#include "game/army/WalkStep.h"

namespace {

using VORKEngine::DefaultAnimations;
using VORKEngine::OrderSystem::IdleOrder;
using VORKEngine::OrderSystem::MoveOrder;
using VORKEngine::OrderSystem::OrderMachineEvent;
using VORKEngine::StateSystem::DefaultStates;
using VORKEngine::StateSystem::StateCallback;

}  // namespace

void Rammer::Describe(Platform::TypeBuilder<Rammer>& t) {
    t.Name("Rammer")
        .Field<&Rammer::orderMachine>("orderMachine", Platform::Visibility::Private)
        .Field<&Rammer::stateMachine>("stateMachine", Platform::Visibility::Private)
        .Field<&Rammer::moveComponent>("moveComponent", Platform::Visibility::Private)
        .Field<&Rammer::skinController>("skinController", Platform::Visibility::Private)
        .Field<&Rammer::moveTarget>("moveTarget", Platform::Visibility::Private)
        .Field<&Rammer::targetRam>("targetRam", Platform::Visibility::Private)
        .Field<&Rammer::targetTakePoint>("targetTakePoint", Platform::Visibility::Private);
}

void Rammer::Awake() {
    // All four siblings are fetched before the first listener is added, so a missing one throws
    // while nothing is subscribed yet. Each listener added below needs its counterpart in
    // OnDestroy.
    orderMachine = RequiredComponent<VORKEngine::OrderSystem::OrderMachine>(*this);
    stateMachine = RequiredComponent<VORKEngine::StateSystem::StateMachine>(*this);
    moveComponent = RequiredComponent<VORKEngine::MoveComponent>(*this);
    skinController = RequiredComponent<VORKEngine::SkinController>(*this);

    orderMachine->OnOrderReceived.AddListener<MoveOrder>(
        OrderMachineEvent::CallbackHandler<MoveOrder>::Bind<&Rammer::OnMoveOrder>(this));
    orderMachine->OnOrderReceived.AddListener<TakeRamOrder>(
        OrderMachineEvent::CallbackHandler<TakeRamOrder>::Bind<&Rammer::OnTakeRamOrder>(this));
    orderMachine->OnOrderReceived.AddListener<IdleOrder>(
        OrderMachineEvent::CallbackHandler<IdleOrder>::Bind<&Rammer::OnIdleOrder>(this));
    stateMachine->AddStateListeners(DefaultStates::MOVE,
                                    StateCallback::Bind<&Rammer::EnterMove>(this),
                                    StateCallback::Bind<&Rammer::UpdateMove>(this));
    stateMachine->AddStateListeners(DefaultStates::IDLE,
                                    StateCallback::Bind<&Rammer::EnterIdle>(this));
}

// A pooled rammer hears nothing of the ram it waited for.
void Rammer::OnDisable() {
    StopWaiting();
}

// The siblings may outlive the rammer; they must not call it after.
void Rammer::OnDestroy() {
    // The awaited ram is a separate object with its own lifetime, so its event has to be left as
    // well as those of the siblings.
    StopWaiting();
    if (orderMachine) {
        orderMachine->OnOrderReceived.RemoveListener<MoveOrder>(
            OrderMachineEvent::CallbackHandler<MoveOrder>::Bind<&Rammer::OnMoveOrder>(this));
        orderMachine->OnOrderReceived.RemoveListener<TakeRamOrder>(
            OrderMachineEvent::CallbackHandler<TakeRamOrder>::Bind<&Rammer::OnTakeRamOrder>(this));
        orderMachine->OnOrderReceived.RemoveListener<IdleOrder>(
            OrderMachineEvent::CallbackHandler<IdleOrder>::Bind<&Rammer::OnIdleOrder>(this));
    }
    if (stateMachine) {
        stateMachine->RemoveStateListeners(DefaultStates::MOVE,
                                           StateCallback::Bind<&Rammer::EnterMove>(this),
                                           StateCallback::Bind<&Rammer::UpdateMove>(this));
        stateMachine->RemoveStateListeners(DefaultStates::IDLE,
                                           StateCallback::Bind<&Rammer::EnterIdle>(this));
    }
}

// Stays set after UnAttach and after a finished order, until the next take-ram order replaces it,
// so a ram returned here does not prove that a point is held.
Ram* Rammer::TargetRam() const {
    return targetRam.Get();
}

// Clears the take point but keeps targetRam, so a repeated call asks the same ram again even when
// the rammer no longer holds a point there.
void Rammer::UnAttach() {
    targetTakePoint = nullptr;
    if (Ram* ram = targetRam.Get()) {
        ram->attachModule.UnAttachUnit(GetSceneObject());
    }
}

void Rammer::OnMoveOrder(const MoveOrder& order) {
    // These two calls undo what an earlier take-ram order may have left behind: a subscription to
    // a full ram, or a point reserved or held on one.
    StopWaiting();
    UnAttach();
    moveTarget = order.target;
    stateMachine->SetNextState(DefaultStates::MOVE);
}

// A point held from an earlier order is let go first: a rammer holds one point at a time.
void Rammer::OnTakeRamOrder(const TakeRamOrder& order) {
    StopWaiting();
    UnAttach();
    targetRam = order.traget;
    Ram* ram = targetRam.Get();
    if (ram == nullptr) {
        orderMachine->CompliteCurrentOrder();
        return;
    }
    if (!ram->attachModule.IsHaveEmptyPoint()) {
        // Waiting is set up before the order completes. Completing can make the next queued order
        // current, and the StopWaiting in its listener must find this subscription; added
        // afterwards, it would stay on a rammer that is already busy.
        WaitForPoint(*ram);
        orderMachine->CompliteCurrentOrder();
        return;
    }
    // This only reserves the point, which keeps other rammers from being given it during the walk;
    // AttachUnit follows in UpdateMove on arrival.
    targetTakePoint = ram->attachModule.TakeEmptyPoint(GetSceneObject());
    stateMachine->SetNextState(DefaultStates::MOVE);
}

void Rammer::OnIdleOrder(const IdleOrder& /*order*/) {
    stateMachine->SetNextState(DefaultStates::IDLE);
}

void Rammer::EnterMove() {
    PlayAnimation(DefaultAnimations::MOVE);
}

// Arriving at the end of a move order is not arriving at a point: a take-ram order that becomes
// current then has its own point to walk to first.
void Rammer::UpdateMove() {
    const bool taking = orderMachine->GetCurrentOrder<TakeRamOrder>() != nullptr;
    // The point's position is read again on each update, because the ram may move while the rammer
    // is on its way. If the point is gone, moveTarget keeps its last value.
    if (const Platform::Transform* point = targetTakePoint.Get(); taking && point != nullptr) {
        moveTarget = point->Position();
    }
    if (!WalkStep(*moveComponent, GetTransform(), moveTarget)) {
        return;
    }
    if (orderMachine->GetCurrentOrder<MoveOrder>() != nullptr) {
        orderMachine->CompliteCurrentOrder();
    } else if (taking) {
        // Done first, so the rammer goes idle before the ram, if it is moving, has it push.
        Ram* ram = targetRam.Get();
        orderMachine->CompliteCurrentOrder();
        if (ram != nullptr) {
            ram->attachModule.AttachUnit(GetSceneObject());
        }
    }
}

void Rammer::EnterIdle() {
    PlayAnimation(DefaultAnimations::IDLE);
}

// A missing controller or skin only costs the animation; the state change that asked for it still
// stands.
void Rammer::PlayAnimation(std::string_view name) const {
    const VORKEngine::SkinController* controller = skinController.Get();
    if (VORKEngine::Skin* skin = controller != nullptr ? controller->Skin() : nullptr) {
        skin->PlayAnimationWithDefaultSpeed(name, 0);
    }
}

// Adds the handler without checking for an earlier one, so StopWaiting has to come first, as it
// does in OnTakeRamOrder. Otherwise the reference to a previously awaited ram would be lost with
// the handler still on it.
void Rammer::WaitForPoint(Ram& ram) {
    awaitedRam = ram;
    ram.attachModule.OnUnAttached.Add<&Rammer::OnPointFreed>(this);
}

// With no awaited ram, or one that is gone, this just clears the reference, so callers need not
// check whether the rammer was waiting.
void Rammer::StopWaiting() {
    if (Ram* ram = awaitedRam.Get()) {
        ram->attachModule.OnUnAttached.Remove<&Rammer::OnPointFreed>(this);
    }
    awaitedRam = nullptr;
}

// Only an idle rammer takes the point: one busy with another order has stopped waiting.
void Rammer::OnPointFreed(Platform::SceneObject& /*unit*/) {
    Ram* ram = awaitedRam.Get();
    if (ram == nullptr || !orderMachine->CurrentOrderIsNull()) {
        StopWaiting();
        return;
    }
    // Several rammers can wait for the same ram. If two wait and one point comes free, the one
    // that finds it already taken stays subscribed for the next.
    if (!ram->attachModule.IsHaveEmptyPoint()) {
        return;
    }
    // Unsubscribes before queuing: should the order run at once and find no free point, it
    // subscribes anew through WaitForPoint, and a later StopWaiting would undo that. The local ram
    // is still needed because awaitedRam is cleared here.
    StopWaiting();
    orderMachine->SendOrderToQueue(std::make_shared<TakeRamOrder>(*ram));
}
