/*
 * Keeps a type pointer and its stored name in step: construction and the setter write the two
 * together. Only the name is registered for serialisation, so loading has to rebuild the pointer
 * from it.
 */
#include "framework/core/SerializableType.h"

#include "platform/reflection/Attributes.h"

namespace VORKEngine {

void SerializableType::Describe(Platform::TypeBuilder<SerializableType>& t) {
    t.Name("VORKEngine.SerializableType")
        .Serializable()
        .Field<&SerializableType::assemblyQualifiedName>(
            "assemblyQualifiedName", Platform::Visibility::Private, Platform::SerializeField());
}

SerializableType::SerializableType() : SerializableType(GetDefaultType()) {}

SerializableType::SerializableType(const Platform::TypeInfo& type)
    : value(&type), assemblyQualifiedName(type.AssemblyQualifiedName()) {}

void SerializableType::Value(const Platform::TypeInfo& type) {
    value = &type;
    assemblyQualifiedName = type.AssemblyQualifiedName();
}

const Platform::TypeInfo& SerializableType::GetDefaultType() {
    return Platform::TypeOf<SerializableType>();
}

void SerializableType::OnAfterDeserialize() {
    const Platform::TypeInfo* resolved =
        Platform::TypeRegistry::Instance().FindByAssemblyQualifiedName(assemblyQualifiedName);
    // Going through the setter rewrites the name as well, so a name that could not be resolved is
    // replaced by the default type's and is not kept.
    Value(resolved != nullptr ? *resolved : GetDefaultType());
}

}  // namespace VORKEngine
