/*
 * Turns a StateMachine's requests into animator calls while subscribed, from OnEnable to
 * OnDisable. The machine raises its event before changing and also for a state already current, so
 * a repeated request plays or triggers again.
 */
#include "framework/behaviour/StateMachineAnimator.h"

#include "framework/behaviour/Consts.h"

namespace VORKEngine::StateSystem {

void StateMachineAnimator::OnEnable() {
    StateMachine* machine = stateMachine.Get();
    if (machine == nullptr) {
        return;
    }
    mirrored_ = machine;
    machine->OnCurrenStateChanged.Add<&StateMachineAnimator::OnCurrenStateChanged>(this);
    // The event reports only later requests, so the state already held is passed on by hand.
    OnCurrenStateChanged(Consts::baseLayer, machine->GetCurrentState());
}

void StateMachineAnimator::OnDisable() {
    if (StateMachine* machine = mirrored_.Get()) {
        machine->OnCurrenStateChanged.Remove<&StateMachineAnimator::OnCurrenStateChanged>(this);
    }
    mirrored_ = nullptr;
}

void StateMachineAnimator::OnCurrenStateChanged(std::string_view, std::string_view state) {
    Platform::Animator* target = animator.Get();
    if (target == nullptr) {
        return;
    }
    if (noTransition) {
        // Play gets the full text, dots included; the trigger gets only the last part.
        animatorName_.assign(state);
        target->Play(animatorName_, 0, 0.0F);
    } else {
        animatorName_.assign(GetStateName(state));
        target->SetTrigger(animatorName_);
    }
}

std::string_view StateMachineAnimator::GetStateName(std::string_view state) {
    // "Unit.Move.Run" has its last dot at 9, so substr(10) gives "Run"; a text ending in a dot
    // gives an empty name.
    const size_t dot = state.rfind('.');
    return dot == std::string_view::npos ? state : state.substr(dot + 1);
}

bool StateMachineAnimator::IsCorrected() const {
    return stateMachine && animator;
}

void StateMachineAnimator::Describe(Platform::TypeBuilder<StateMachineAnimator>& t) {
    t.Name("VORKEngine.StateSystem.StateMachineAnimator")
        .Field<&StateMachineAnimator::stateMachine>("stateMachine")
        .Field<&StateMachineAnimator::animator>("animator")
        .Field<&StateMachineAnimator::noTransition>("noTransition");
}

}  // namespace VORKEngine::StateSystem
