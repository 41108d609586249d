#include "framework/behaviour/LayerChange.h"

namespace VORKEngine::StateSystem {

void ChangeLayerState(LayerData& layer, bool& leaving, std::string_view state,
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
        states.RunPost(layer.CurrentState());
    } catch (...) {
        leaving = false;
        throw;
    }
    leaving = false;
    layer.OldState(layer.CurrentState());
    layer.CurrentState(layer.NextState());
    states.RunPre(layer.CurrentState());
    layer.NextState(Consts::nullState);
}

}  // namespace VORKEngine::StateSystem
