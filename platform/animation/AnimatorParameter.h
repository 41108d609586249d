#pragma once

#include <cstdint>
#include <string>

#include "platform/reflection/Reflect.h"

namespace Platform {

enum class AnimatorParameterType : int32_t { Float, Int, Bool, Trigger };
VORK_REFLECT_ENUM(AnimatorParameterType)

const char* ParameterTypeName(AnimatorParameterType type);

// A value an animator controller declares, with its starting value.
struct AnimatorParameter {
    VORK_REFLECT_STRUCT(AnimatorParameter)

    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

}  // namespace Platform
