#pragma once

#include "platform/content/JsonFile.h"
#include "platform/content/LoadContext.h"

namespace Platform {

class TypeInfo;

// Writes a JSON value into an erased value of the given type. Numbers, booleans and strings
// are themselves; enums are names (flag enums also lists of names); Vec2/Vec3/Rgba are arrays
// (Rgba also "#rrggbb" or "#rrggbbaa"); Quat is [x, y, z] Euler degrees or {"x","y","z","w"};
// structs are objects of their fields; lists are arrays; references are null,
// {"ref": "<id in this file>"} or {"asset": "<content path>"}. A float beyond the float range
// is an error rather than infinity.
void ReadValue(const TypeInfo& type, void* value, const Json& json, LoadContext& context);

// Reads the authored fields of an object or struct from a JSON object of field names. A field
// with a RangeAttribute must hold a value in its range (a vector, on every axis); one with a
// ContentPathAttribute, a path inside the content folder; one with a NotEmptyAttribute must be
// given, and not empty.
void ReadFields(const TypeInfo& type, void* owner, const Json& fields, LoadContext& context);

// Fails at the current place for the first NotEmpty field of the type that the JSON object of
// fields leaves out; for a component or asset authored without any fields, with an empty one.
void RequireNotEmptyFields(const TypeInfo& type, const Json& fields, LoadContext& context);

}  // namespace Platform
