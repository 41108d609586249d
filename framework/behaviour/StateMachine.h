#pragma once

#include <string_view>

#include "framework/behaviour/Consts.h"
#include "framework/behaviour/LayerChange.h"
#include "framework/behaviour/LayerData.h"
#include "framework/behaviour/StateActions.h"
#include "framework/behaviour/StateChangedHandler.h"
#include "framework/behaviour/StateTable.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine::StateSystem {

// A unit's behaviour state as a text. Components of the object register callbacks per state;
// any text is a state, one without callbacks simply runs nothing. Runs the current state's
// update callbacks every frame while enabled.
class StateMachine : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(StateMachine, ::Platform::SceneComponent)

    static constexpr std::string_view baseState = Consts::baseState;

    // Appends the callbacks that are set to the state's lists, registering the state if new.
    void AddStateListeners(std::string_view state, const StateCallback& pre = {},
                           const StateCallback& update = {}, const StateCallback& post = {});
    // Removes the most recent occurrence of each callback that is set.
    void RemoveStateListeners(std::string_view state, const StateCallback& pre = {},
                              const StateCallback& update = {}, const StateCallback& post = {});

    // Raises OnCurrenStateChanged first, before anything changes and even when `state` is
    // already current (then nothing else happens). Otherwise runs the current state's post,
    // makes `state` current and runs its pre, all before returning.
    void SetNextState(std::string_view state);
    // Back to "None" everywhere, silently: no callback, no event.
    void ResetStates();

    // Views into the machine, valid until its next change.
    std::string_view GetCurrentState() const { return mainLayer_.CurrentState(); }
    std::string_view GetNextState() const { return mainLayer_.NextState(); }
    std::string_view GetOldState() const { return mainLayer_.OldState(); }

    // Runs the current state's update callbacks; called once per frame.
    void UpdateLayer();

    // (layer "Base", requested state), raised before the change.
    StateChangedEvent OnCurrenStateChanged;

protected:
    void Update() override;

private:
    LayerData mainLayer_;
    TextStateTable states_;
    LayerFinds finds_;
    bool leaving_ = false;
};

}  // namespace VORKEngine::StateSystem
