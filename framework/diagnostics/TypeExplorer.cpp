/*
 * Walks a type's fields depth-first through reflection and records each base type it reaches under
 * a dotted key. Setting a target runs Apply, which clears the old results, starts ReadFieldType at
 * the target and then copies the keys to fieldPathCache. One hierarchy vector is shared by the
 * whole walk and holds the path to the current type.
 */
#include "framework/diagnostics/TypeExplorer.h"

#include "framework/core/ReflectionExtensions.h"
#include "platform/core/Log.h"
#include "platform/reflection/Attributes.h"

namespace VORKEditor {

TypeExplorer::Field::Field(const Platform::TypeInfo& type, const std::vector<std::string>& path)
    : path(path), type(type) {
    for (const std::string& step : path) {
        name += step;
        name += '.';
    }
    name += type.ShortName();
}

TypeExplorer::TypeExplorer(const Platform::TypeInfo& target) {
    TargetType(target);
}

void TypeExplorer::TargetType(const Platform::TypeInfo& value) {
    target = &value;
    Apply();
}

void TypeExplorer::Apply() {
    // An exploration that failed part-way (two leaves of one name) left its depth behind.
    depth = 0;
    fields.Clear();
    if (target != nullptr) {
        std::vector<std::string> hierarchy;
        ReadFieldType(*target, hierarchy);
    }
    fieldPathCache.clear();
    for (const auto& pair : fields) {
        fieldPathCache.push_back(pair.Key);
    }
}

void TypeExplorer::ReadFieldType(const Platform::TypeInfo& type,
                                 std::vector<std::string>& hierarchy) {
    // Tested before the leaf check, so leaves are cut off too. With depthhMax at 6, a leaf six
    // field names deep is recorded and one seven deep is not. This also ends the walk of a type
    // that contains itself.
    if (depth > depthhMax) {
        Platform::Log::Warning("Предел глубины поиска");
        return;
    }
    if (IsBaseType(type)) {
        Field leaf(type, hierarchy);
        // Copied out first, since Name() refers into leaf, which is moved from on the next line.
        std::string key = leaf.Name();
        fields.Add(std::move(key), std::move(leaf));
        return;
    }
    ++depth;
    for (const Platform::FieldInfo* field : type.AllFields()) {
        if (!IsExplored(*field)) {
            continue;
        }
        hierarchy.push_back(field->Name());
        ReadFieldType(field->Type(), hierarchy);
        // Undoes the push, so the next sibling starts from the parent's path.
        hierarchy.pop_back();
    }
    --depth;
}

bool TypeExplorer::IsExplored(const Platform::FieldInfo& field) const {
    const Platform::SerializeFieldAttribute* marker = nullptr;
    // Only the attribute's presence counts; marker itself is not read.
    if (field.Visibility() == Platform::Visibility::Private &&
        !VORKEngine::ReflectionExtensions::TryGetAttribute(field, marker)) {
        return false;
    }
    const Platform::TypeInfo& type = field.Type();
    return type.DerivesFromObject() || type.IsSerializable() || IsNative(type);
}

bool TypeExplorer::IsBaseType(const Platform::TypeInfo& type) {
    return type.Kind() == Platform::TypeKind::Primitive;
}

bool TypeExplorer::IsNative(const Platform::TypeInfo& type) {
    return type.HasAttributeNamed("NativeClassAttribute");
}

}  // namespace VORKEditor
