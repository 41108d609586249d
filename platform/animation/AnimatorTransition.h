#pragma once

#include <string>

#include "platform/reflection/Reflect.h"

namespace Platform {

// Moves a layer to a state, from its start, when the trigger is set and the layer is in the
// from state (any state when from is empty); the trigger is consumed.
struct AnimatorTransition {
    VORK_REFLECT_STRUCT(AnimatorTransition)

    std::string from;
    std::string to;
    std::string trigger;
    // Seconds over which the driven values blend from the pose the transition found; 0 cuts.
    float fadeLength = 0;
};

}  // namespace Platform
