/*
 * Carries out one state change of a layer: the post callbacks of the state left, the shift of the
 * states, then the pre callbacks of the state entered. The cached finds move in step with the
 * states.
 */
#include "framework/behaviour/LayerChange.h"

namespace VORKEngine::StateSystem {

void ChangeLayerState(LayerData& layer, bool& leaving, LayerFinds& finds, std::string_view state,
                      const TextStateTable& states) {
    if (state == layer.CurrentState()) {
        return;
    }
    layer.NextState(state);
    if (leaving) {
        return;
    }
    leaving = true;
    try {
        if (const StateActions* left = finds.current.In(states, layer.CurrentState())) {
            left->post.Invoke();
        }
    } catch (...) {
        // If the flag stayed set after a throw, later requests would only store their target and
        // return.
        leaving = false;
        throw;
    }
    leaving = false;
    // Compared once the post callbacks are done: they may have retargeted the change.
    TextStateTable::Found entered;
    if (layer.NextState() == layer.OldState()) {
        entered = finds.old;
    }
    layer.EnterNext();
    finds.old = finds.current;
    finds.current = entered;
    if (const StateActions* actions = finds.current.In(states, layer.CurrentState())) {
        actions->pre.Invoke();
    }
    layer.NextState(Consts::nullState);
}

}  // namespace VORKEngine::StateSystem
