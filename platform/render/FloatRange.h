#pragma once

#include "platform/reflection/Reflect.h"

namespace Platform {

// An authored span of values; Draw picks one uniformly from the run's random source.
struct FloatRange {
    VORK_REFLECT_STRUCT(FloatRange)

    float min = 1.0F;
    float max = 1.0F;

    float Draw() const;
};

}  // namespace Platform
