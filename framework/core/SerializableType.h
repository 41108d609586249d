#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/reflection/Reflect.h"

namespace VORKEngine {

// A type reference that survives serialisation: only the assembly-qualified name is stored,
// and it is resolved through the type registry after loading. Never none: a missing or
// unresolvable type reads as the default type, SerializableType itself.
class SerializableType {
    VORK_REFLECT_STRUCT(SerializableType)

    SerializableType();
    SerializableType(const Platform::TypeInfo& type);  // NOLINT: converts like the type it names

    const Platform::TypeInfo& Value() const { return *value; }
    void Value(const Platform::TypeInfo& type);
    const std::string& FullName() const { return value->QualifiedName(); }
    const std::string& AssemblyQualifiedName() const { return assemblyQualifiedName; }

    static const Platform::TypeInfo& GetDefaultType();

    operator const Platform::TypeInfo&() const { return *value; }  // NOLINT: see the constructor

    // Equal when both name the same type; the stored names are not compared.
    bool operator==(const SerializableType& other) const { return value == other.value; }
    bool operator==(const Platform::TypeInfo& type) const { return value == &type; }

    // The loader calls this: a name the registry does not know falls back to the default type.
    void OnAfterDeserialize();

private:
    const Platform::TypeInfo* value;
    std::string assemblyQualifiedName;
};

}  // namespace VORKEngine

template <>
struct std::hash<VORKEngine::SerializableType> {
    size_t operator()(const VORKEngine::SerializableType& type) const noexcept {
        return std::hash<const Platform::TypeInfo*>{}(&type.Value());
    }
};
