#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorState.h"
#include "platform/animation/AnimatorTransition.h"
#include "platform/reflection/Reflect.h"

namespace Platform {

// One state machine of a controller. Layers play side by side; where two drive the same
// value, the later layer wins.
struct AnimatorLayer {
    VORK_REFLECT_STRUCT(AnimatorLayer)

    std::string name;
    // Where the layer starts; the first state when empty.
    std::string defaultState;
    std::vector<AnimatorState> states;
    // Tried in order; the first that can fire does.
    std::vector<AnimatorTransition> transitions;

    // The state's index; -1 when the layer has none of the name.
    int32_t FindState(std::string_view stateName) const;
};

}  // namespace Platform
