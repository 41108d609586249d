/*
 * Runs named layers that each keep their own current, next and old state over one shared callback
 * table. Changes come in through SetNextState, which finds or creates the layer and passes its
 * data to ChangeLayerState; updates run the current state's callbacks from the same table. Getters
 * and updates only look a layer up, so reading never creates one.
 */
#include "framework/behaviour/AggregateStateMachine.h"

#include "platform/core/Errors.h"

namespace VORKEngine::StateSystem {

void AggregateStateMachine::AddStateListeners(std::string_view state, const StateCallback& pre,
                                              const StateCallback& update,
                                              const StateCallback& post) {
    states_.AddStateListeners(state, pre, update, post);
}

void AggregateStateMachine::RemoveStateListeners(std::string_view state, const StateCallback& pre,
                                                 const StateCallback& update,
                                                 const StateCallback& post) {
    states_.RemoveStateListeners(state, pre, update, post);
}

void AggregateStateMachine::SetNextState(std::string_view state) {
    SetNextState(baseLayer, state);
}

void AggregateStateMachine::SetNextState(std::string_view layerName, std::string_view state) {
    // Raised before the layer is looked up, so a listener still reads the earlier state. It is
    // raised even when the requested state turns out to be current already and nothing changes.
    OnCurrenStateChanged.Invoke(layerName, state);
    Layer& layer = FindOrCreateLayer(layerName);
    ChangeLayerState(layer.data, layer.leaving, layer.finds, state, states_);
}

void AggregateStateMachine::ResetStates() {
    ResetStates(baseLayer);
}

void AggregateStateMachine::ResetStates(std::string_view layerName) {
    Layer* layer = FindLayer(layerName);
    if (layer == nullptr) {
        throw Platform::KeyNotFoundException("The given key '" + std::string(layerName) +
                                             "' was not present in the dictionary.");
    }
    // The finds belong to the states being dropped, so they are cleared with them. The leaving
    // flag is not touched: a reset made inside a post callback clears the next state too, and the
    // change in progress then enters "None".
    layer->data = LayerData();
    layer->finds = LayerFinds();
}

void AggregateStateMachine::ResetAllStates() {
    for (const std::unique_ptr<Layer>& layer : layers_) {
        layer->data = LayerData();
        layer->finds = LayerFinds();
    }
}

std::string_view AggregateStateMachine::GetNextState() const {
    return GetNextState(baseLayer);
}

std::string_view AggregateStateMachine::GetNextState(std::string_view layerName) const {
    const Layer* layer = FindLayer(layerName);
    return layer != nullptr ? layer->data.NextState() : Consts::nullState;
}

std::string_view AggregateStateMachine::GetCurrentState() const {
    return GetCurrentState(baseLayer);
}

std::string_view AggregateStateMachine::GetCurrentState(std::string_view layerName) const {
    const Layer* layer = FindLayer(layerName);
    return layer != nullptr ? layer->data.CurrentState() : Consts::nullState;
}

std::string_view AggregateStateMachine::GetOldState() const {
    return GetOldState(baseLayer);
}

std::string_view AggregateStateMachine::GetOldState(std::string_view layerName) const {
    const Layer* layer = FindLayer(layerName);
    return layer != nullptr ? layer->data.OldState() : Consts::nullState;
}

void AggregateStateMachine::UpdateLayer() {
    UpdateLayer(baseLayer);
}

void AggregateStateMachine::UpdateLayer(std::string_view layerName) {
    if (const Layer* layer = FindLayer(layerName)) {
        UpdateLayer(layer->data);
    }
}

void AggregateStateMachine::UpdateLayer(const LayerData& layer) {
    states_.RunUpdate(layer.CurrentState());
}

void AggregateStateMachine::UpdateAllLayers() {
    // Indexed rather than iterated, because a callback may add a layer and make the vector
    // reallocate, which would invalidate iterators. With 2 layers at the start, one added
    // meanwhile gets index 2 and is not reached.
    const size_t count = layers_.size();
    for (size_t i = 0; i < count; ++i) {
        UpdateLayer(layers_[i]->data);
    }
}

void AggregateStateMachine::Update() {
    UpdateAllLayers();
}

AggregateStateMachine::Layer* AggregateStateMachine::FindLayer(std::string_view layerName) const {
    for (const std::unique_ptr<Layer>& layer : layers_) {
        if (layer->name == layerName) {
            return layer.get();
        }
    }
    return nullptr;
}

AggregateStateMachine::Layer& AggregateStateMachine::FindOrCreateLayer(std::string_view layerName) {
    if (Layer* layer = FindLayer(layerName)) {
        return *layer;
    }
    // A new layer starts at "None", so when the first state asked for is "None", ChangeLayerState
    // returns early, yet the layer remains and can be reset without a throw.
    auto layer = std::make_unique<Layer>();
    layer->name.assign(layerName);
    return *layers_.emplace_back(std::move(layer));
}

void AggregateStateMachine::Describe(Platform::TypeBuilder<AggregateStateMachine>& t) {
    t.Name("VORKEngine.StateSystem.AggregateStateMachine");
}

}  // namespace VORKEngine::StateSystem
