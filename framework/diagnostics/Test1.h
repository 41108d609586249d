#pragma once

#include <cstdint>
#include <string>

#include "framework/diagnostics/Test2.h"
#include "platform/math/Rgba.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"

namespace VORKEditor {

// The type explorer's fixture: base types, a nested fixture and native math types.
struct Test1 {
    VORK_REFLECT_STRUCT(Test1)

    int32_t a = 0;
    float b = 0.0F;
    std::string text;
    Test2 test2;
    Platform::Vec3 vector3;
    Platform::Rgba color;
    double doublex = 0.0;
};

}  // namespace VORKEditor
