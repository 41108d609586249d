/*
 * Links an order to a state and the state to an animation. Awake finds the components and
 * subscribes to both machines, OnJoyOrder only requests the state, and JoyPre starts the animation
 * when the state machine calls it. OnDestroy takes both subscriptions back.
 */
#include "game/army/JoyComponent.h"

#include "framework/behaviour/DefaultStates.h"
#include "framework/presentation/DefaultAnimations.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace {

using VORKEngine::OrderSystem::OrderMachineEvent;
using VORKEngine::StateSystem::DefaultStates;
using VORKEngine::StateSystem::StateCallback;

}  // namespace

void JoyComponent::Describe(Platform::TypeBuilder<JoyComponent>& t) {
    t.Name("JoyComponent")
        .Field<&JoyComponent::stateMachine>("stateMachine", Platform::Visibility::Private)
        .Field<&JoyComponent::skinController>("skinController", Platform::Visibility::Private)
        .Field<&JoyComponent::orderMachine>("orderMachine", Platform::Visibility::Private);
}

// Without its machines the unit cannot hear or enter the celebration; it is authored wrong,
// and the game goes on without it.
void JoyComponent::Awake() {
    stateMachine = GetComponent<VORKEngine::StateSystem::StateMachine>();
    skinController = GetComponent<VORKEngine::SkinController>();
    orderMachine = GetComponent<VORKEngine::OrderSystem::OrderMachine>();
    // Checked before either subscription, so a unit with just one of the machines gets no listener
    // at all. The skin controller is not required: without it the unit still celebrates, but plays
    // nothing.
    if (!stateMachine || !orderMachine) {
        Platform::Log::Warning("JoyComponent on '" + GetSceneObject().Name() +
                               "' needs a StateMachine and an OrderMachine beside it");
        return;
    }
    orderMachine->OnOrderReceived.AddListener(
        OrderMachineEvent::CallbackHandler<JoyOrder>::Bind<&JoyComponent::OnJoyOrder>(this));
    stateMachine->AddStateListeners(DefaultStates::JOY,
                                    StateCallback::Bind<&JoyComponent::JoyPre>(this));
}

// The machines may outlive this component, and must not call into it once it is gone.
void JoyComponent::OnDestroy() {
    // Either machine may already be gone, so each is checked on its own. The callbacks are bound
    // to the same method and object as in Awake, to match the ones added there.
    if (auto* orders = orderMachine.Get()) {
        orders->OnOrderReceived.RemoveListener(
            OrderMachineEvent::CallbackHandler<JoyOrder>::Bind<&JoyComponent::OnJoyOrder>(this));
    }
    if (auto* states = stateMachine.Get()) {
        states->RemoveStateListeners(DefaultStates::JOY,
                                     StateCallback::Bind<&JoyComponent::JoyPre>(this));
    }
}

// Leaves the animation to JoyPre, so that it also plays when something other than this order
// brings the unit into the state.
void JoyComponent::OnJoyOrder(const JoyOrder& /*order*/) {
    if (auto* states = stateMachine.Get()) {
        states->SetNextState(DefaultStates::JOY);
    }
}

void JoyComponent::JoyPre() {
    // The skin is asked for on each entry rather than kept from Awake, so the one the controller
    // holds at that moment is animated.
    const VORKEngine::SkinController* controller = skinController.Get();
    if (VORKEngine::Skin* skin = controller != nullptr ? controller->Skin() : nullptr) {
        skin->PlayAnimationWithDefaultSpeed(VORKEngine::DefaultAnimations::VICTORY, 0);
    }
}
