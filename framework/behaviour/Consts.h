#pragma once

#include <string_view>

namespace VORKEngine::StateSystem {

// Texts every state machine shares.
struct Consts {
    // The state of a machine that has none.
    static constexpr std::string_view nullState = "None";
    static constexpr std::string_view baseState = "Base";
    // The single layer of a StateMachine and the default layer of the layered machine.
    static constexpr std::string_view baseLayer = "Base";
};

}  // namespace VORKEngine::StateSystem
