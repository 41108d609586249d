#pragma once

#include "platform/reflection/Reflect.h"

namespace Platform {

// One key of an AnimationCurve: the value at a time and the curve's slopes on either side.
struct Keyframe {
    VORK_REFLECT_STRUCT(Keyframe)

    float time = 0;
    float value = 0;
    // Value per second arriving at the key and leaving it.
    float inTangent = 0;
    float outTangent = 0;
};

}  // namespace Platform
