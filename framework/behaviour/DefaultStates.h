/*
 * Collects state names as compile-time string views, so that code adding listeners and code
 * requesting states use the same spelling. NULL_ has the same text as Consts::nullState, which a
 * fresh layer reports as its current state.
 */
#pragma once

#include <string_view>

namespace VORKEngine::StateSystem {

// The state names units share; any other text is a state too.
struct DefaultStates {
    // NULL itself is taken by the C macro.
    static constexpr std::string_view NULL_ = "None";
    // Same text as IDLE, so the two are one state: listeners added under either name serve both,
    // and going from one to the other is no change for ChangeLayerState.
    static constexpr std::string_view DEFAULT = "Idle";
    static constexpr std::string_view IDLE = "Idle";
    static constexpr std::string_view ATTACK = "Attack";
    static constexpr std::string_view ATTACK_READY = "AttackReady";
    static constexpr std::string_view MOVE = "Move";
    static constexpr std::string_view ROTATE = "Rotate";
    static constexpr std::string_view FOLLOW = "Follow";
    // A state of its own: names are compared whole, so going from "Move" to "MoveToAttack" is a
    // real change.
    static constexpr std::string_view MOVE_TO_ATTACK = "MoveToAttack";
    static constexpr std::string_view BIRTH = "Birth";
    static constexpr std::string_view DEATH = "Death";
    static constexpr std::string_view JOY = "Joy";
    static constexpr std::string_view SPELL = "Spell";
    static constexpr std::string_view STUN = "Stun";
    static constexpr std::string_view ATTACHED = "Attached";
    static constexpr std::string_view STAND = "Stand";
    static constexpr std::string_view WAIT = "Wait";
    static constexpr std::string_view SELECTED = "Selected";
    static constexpr std::string_view CAN_SELECTED = "CanSelected";
    static constexpr std::string_view SHOWED = "Showed";
    static constexpr std::string_view HIDDEN = "Hidden";
};

}  // namespace VORKEngine::StateSystem
