/*
 * Drives a single layer of text states. A request goes to the event's listeners, then to
 * ChangeLayerState with the layer, the cached look-ups and the callback table; the frame update
 * reads that same cache.
 */
#include "framework/behaviour/StateMachine.h"

#include "framework/behaviour/LayerChange.h"

namespace VORKEngine::StateSystem {

void StateMachine::AddStateListeners(std::string_view state, const StateCallback& pre,
                                     const StateCallback& update, const StateCallback& post) {
    states_.AddStateListeners(state, pre, update, post);
}

void StateMachine::RemoveStateListeners(std::string_view state, const StateCallback& pre,
                                        const StateCallback& update, const StateCallback& post) {
    states_.RemoveStateListeners(state, pre, update, post);
}

void StateMachine::SetNextState(std::string_view state) {
    OnCurrenStateChanged.Invoke(Consts::baseLayer, state);
    ChangeLayerState(mainLayer_, leaving_, finds_, state, states_);
}

void StateMachine::ResetStates() {
    mainLayer_ = LayerData();
    // Must go with the layer: a look-up that found actions never looks again, so the old state's
    // update would keep running.
    finds_ = LayerFinds();
}

void StateMachine::UpdateLayer() {
    if (const StateActions* actions = finds_.current.In(states_, mainLayer_.CurrentState())) {
        actions->update.Invoke();
    }
}

void StateMachine::Update() {
    UpdateLayer();
}

void StateMachine::Describe(Platform::TypeBuilder<StateMachine>& t) {
    t.Name("VORKEngine.StateSystem.StateMachine");
}

}  // namespace VORKEngine::StateSystem
