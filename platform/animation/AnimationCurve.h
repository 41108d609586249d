#pragma once

#include <vector>

#include "platform/animation/Keyframe.h"
#include "platform/reflection/Reflect.h"

namespace Platform {

// A value over time through keyframes: cubic Hermite between neighbouring keys, held at the
// first key's value before it and at the last key's after it. Authored as {"keys": [...]}.
struct AnimationCurve {
    VORK_REFLECT_STRUCT(AnimationCurve)

    // In time order.
    std::vector<Keyframe> keys;

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    // Holds value from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
};

}  // namespace Platform
