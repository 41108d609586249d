/*
 * Declares a small value struct that mixes a number, a type, text and a vector, held by Test1 as
 * test2.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/SerializableType.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"

namespace VORKEditor {

// The type explorer's nested fixture.
struct Test2 {
    VORK_REFLECT_STRUCT(Test2)

    Test2();

    int32_t amogus = 0;
    VORKEngine::SerializableType type;
    std::string text;
    Platform::Vec3 vector3;
};

}  // namespace VORKEditor
