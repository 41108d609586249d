#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/behaviour/Consts.h"
#include "framework/behaviour/LayerChange.h"
#include "framework/behaviour/LayerData.h"
#include "framework/behaviour/StateActions.h"
#include "framework/behaviour/StateChangedHandler.h"
#include "framework/behaviour/StateTable.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine::StateSystem {

// Several independent current states, one per named layer, over one table of state
// callbacks shared by every layer (a callback cannot tell which layer runs it). A layer is
// created by the first state set on it and lives as long as the machine. The forms without a
// layer name work on "Base". Updates every layer each frame while enabled.
class AggregateStateMachine : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(AggregateStateMachine, ::Platform::SceneComponent)

    static constexpr std::string_view baseState = Consts::baseState;
    static constexpr std::string_view baseLayer = Consts::baseLayer;

    void AddStateListeners(std::string_view state, const StateCallback& pre = {},
                           const StateCallback& update = {}, const StateCallback& post = {});
    void RemoveStateListeners(std::string_view state, const StateCallback& pre = {},
                              const StateCallback& update = {}, const StateCallback& post = {});

    // Raises OnCurrenStateChanged first, creates the layer when new, then changes it as
    // StateMachine::SetNextState does.
    void SetNextState(std::string_view state);
    void SetNextState(std::string_view layerName, std::string_view state);

    // Silently back to "None"; throws KeyNotFoundException for a layer never used.
    void ResetStates();
    void ResetStates(std::string_view layerName);
    void ResetAllStates();

    // "None" for a layer never used, which they do not create. Views valid until the next
    // change of the layer.
    std::string_view GetNextState() const;
    std::string_view GetNextState(std::string_view layerName) const;
    std::string_view GetCurrentState() const;
    std::string_view GetCurrentState(std::string_view layerName) const;
    std::string_view GetOldState() const;
    std::string_view GetOldState(std::string_view layerName) const;

    // Runs the update callbacks of the layer's current state; a layer never used is skipped.
    void UpdateLayer();
    void UpdateLayer(std::string_view layerName);
    void UpdateLayer(const LayerData& layer);
    // Every layer in creation order; layers created meanwhile wait for the next call.
    void UpdateAllLayers();

    // (layer, requested state), raised before the change.
    StateChangedEvent OnCurrenStateChanged;

protected:
    void Update() override;

private:
    struct Layer {
        std::string name;
        LayerData data;
        LayerFinds finds;
        // Set while the state being left runs its post callbacks.
        bool leaving = false;
    };

    // Layers sit behind pointers, so a const lookup can hand out a changeable layer.
    Layer* FindLayer(std::string_view layerName) const;
    Layer& FindOrCreateLayer(std::string_view layerName);

    // Held by pointer so a layer stays put while callbacks create others.
    std::vector<std::unique_ptr<Layer>> layers_;
    TextStateTable states_;
};

}  // namespace VORKEngine::StateSystem
