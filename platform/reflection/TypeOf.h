#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.h"
#include "platform/math/Quat.h"
#include "platform/math/Rgba.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/TypeInfo.h"

namespace Platform {

// The reflected type of T, built and registered on first use; defined in Reflect.h.
template <class T>
const TypeInfo& TypeOf();

// Built-in types, registered by BuiltinTypes.cpp under module "Platform".
template <>
const TypeInfo& TypeOf<bool>();
template <>
const TypeInfo& TypeOf<char>();
template <>
const TypeInfo& TypeOf<int32_t>();
template <>
const TypeInfo& TypeOf<int64_t>();
template <>
const TypeInfo& TypeOf<float>();
template <>
const TypeInfo& TypeOf<double>();
template <>
const TypeInfo& TypeOf<std::string>();
template <>
const TypeInfo& TypeOf<Vec2>();
template <>
const TypeInfo& TypeOf<Vec3>();
template <>
const TypeInfo& TypeOf<Quat>();
template <>
const TypeInfo& TypeOf<Rgba>();
template <>
const TypeInfo& TypeOf<Object>();
template <>
const TypeInfo& TypeOf<Attribute>();

}  // namespace Platform
