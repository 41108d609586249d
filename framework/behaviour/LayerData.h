#pragma once

#include <string>
#include <string_view>

#include "framework/behaviour/Consts.h"

namespace VORKEngine::StateSystem {

// The states of one layer of a text-keyed machine. Every field starts as "None", and a missing
// (empty) name is stored as "None", so no field ever holds no text.
class LayerData {
public:
    // The state now in force.
    std::string_view CurrentState() const { return currentState_; }
    void CurrentState(std::string_view state) { currentState_.assign(Named(state)); }

    // The state being entered; "None" unless a change is in progress.
    std::string_view NextState() const { return nextState_; }
    void NextState(std::string_view state) { nextState_.assign(Named(state)); }

    // The state the most recent change left.
    std::string_view OldState() const { return oldState_; }
    void OldState(std::string_view state) { oldState_.assign(Named(state)); }

private:
    static std::string_view Named(std::string_view state) {
        return state.empty() ? Consts::nullState : state;
    }

    std::string currentState_{Consts::nullState};
    std::string nextState_{Consts::nullState};
    std::string oldState_{Consts::nullState};
};

}  // namespace VORKEngine::StateSystem
