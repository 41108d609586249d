#include "platform/reflection/Attributes.h"

namespace Platform {

void SerializeFieldAttribute::Describe(TypeBuilder<SerializeFieldAttribute>& type) {
    type.Name("Platform.SerializeFieldAttribute").Module("Platform");
}

void NonSerializedAttribute::Describe(TypeBuilder<NonSerializedAttribute>& type) {
    type.Name("Platform.NonSerializedAttribute").Module("Platform");
}

void NativeClassAttribute::Describe(TypeBuilder<NativeClassAttribute>& type) {
    type.Name("Platform.NativeClassAttribute").Module("Platform");
}

std::shared_ptr<const SerializeFieldAttribute> SerializeField() {
    static const auto attribute = std::make_shared<const SerializeFieldAttribute>();
    return attribute;
}

std::shared_ptr<const NonSerializedAttribute> NonSerialized() {
    static const auto attribute = std::make_shared<const NonSerializedAttribute>();
    return attribute;
}

std::shared_ptr<const NativeClassAttribute> NativeClass() {
    static const auto attribute = std::make_shared<const NativeClassAttribute>();
    return attribute;
}

}  // namespace Platform
