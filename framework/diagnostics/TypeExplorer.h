#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/containers/SerializableDictionary.h"
#include "framework/core/SerializableType.h"
#include "platform/reflection/TypeInfo.h"

namespace VORKEditor {

// Lists every serialisable leaf value reachable through a type's fields, each under its field
// path. Leaves are base types (numbers, booleans, characters, text); a field is followed when
// its type is a platform object, serialisable or native, and a private one only when marked
// SerializeField. Nesting deeper than depthhMax is cut off with a warning.
class TypeExplorer {
public:
    class Field {
    public:
        Field() = default;
        // Keyed "inner.count.Int32": the path and the type's short name, joined with dots.
        Field(const Platform::TypeInfo& type, const std::vector<std::string>& path);

        const std::string& Name() const { return name; }
        const std::vector<std::string>& GetPath() const { return path; }
        const VORKEngine::SerializableType& Type() const { return type; }

    private:
        std::string name;
        std::vector<std::string> path;
        VORKEngine::SerializableType type;
    };

    TypeExplorer() = default;
    explicit TypeExplorer(const Platform::TypeInfo& target);

    // None until a target is given.
    const Platform::TypeInfo* TargetType() const { return target; }
    // Stores the target and explores it at once.
    void TargetType(const Platform::TypeInfo& value);

    // Explores the target again: fields and fieldPathCache then hold only its leaves.
    void Apply();
    // Records the leaves under type, hierarchy being the field names that lead to it.
    void ReadFieldType(const Platform::TypeInfo& type, std::vector<std::string>& hierarchy);

    static bool IsBaseType(const Platform::TypeInfo& type);
    // Carries the platform's marker of types implemented natively.
    static bool IsNative(const Platform::TypeInfo& type);

    // The keys of fields after the last exploration, in the order they were found.
    std::vector<std::string> fieldPathCache;
    int32_t depthhMax = 6;
    VORKEngine::SerializableDictionary<std::string, Field> fields;

private:
    bool IsExplored(const Platform::FieldInfo& field) const;

    const Platform::TypeInfo* target = nullptr;
    // The nesting level of the type being read; 0 outside an exploration.
    int32_t depth = 0;
};

}  // namespace VORKEditor
