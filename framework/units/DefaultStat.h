#pragma once

#include <string_view>

namespace VORKEngine::BuffSystem {

// The stat names the framework knows; any other text names a stat too.
struct DefaultStat {
    static constexpr std::string_view MOVE_SPEED = "MoveSpeed";
    // The attack component's damage strength.
    static constexpr std::string_view STRENGTH = "Strength";
    // The attack component's cooldown speed divisor.
    static constexpr std::string_view ATTACK_COOLDOWN = "AttackCooldown";
};

}  // namespace VORKEngine::BuffSystem
