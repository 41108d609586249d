#pragma once

#include <cstdint>

#include "platform/reflection/Reflect.h"

namespace VORKEngine::BuffSystem {

// How a modifier's value enters a stat.
enum class ModifierType : int32_t {
    // Added to the stat's flat sum.
    Addition = 0,
    // Added to the stat's percentage sum, as a fraction: 0.25 is +25 %.
    Percent = 1,
    // Enters neither sum.
    DecreasingPercent = 2,
};

VORK_REFLECT_ENUM(ModifierType)

}  // namespace VORKEngine::BuffSystem
