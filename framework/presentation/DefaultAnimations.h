/*
 * Gives code that fires or compares animation triggers one spelling for each name, fixed at
 * compile time; comparison is exact, so capitals count, as in AttackReady.
 */
#pragma once

#include <string_view>

namespace VORKEngine {

// The animation trigger names the game's models share.
struct DefaultAnimations {
    // These views refer to string literals, so they stay valid for the whole run.
    static constexpr std::string_view IDLE = "Idle";
    static constexpr std::string_view MOVE = "Move";
    static constexpr std::string_view ATTACK = "Attack";
    static constexpr std::string_view ATTACK_READY = "AttackReady";
    static constexpr std::string_view READY = "Ready";
    static constexpr std::string_view BIRTH = "Birth";
    static constexpr std::string_view DEATH = "Death";
    static constexpr std::string_view DECAY = "Decay";
    static constexpr std::string_view JOY = "Joy";
    static constexpr std::string_view VICTORY = "Victory";
};

}  // namespace VORKEngine
