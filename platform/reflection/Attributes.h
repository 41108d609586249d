#pragma once

#include <memory>

#include "platform/reflection/Reflect.h"
#include "platform/reflection/TypeInfo.h"

namespace Platform {

// Makes a non-public field serialised.
class SerializeFieldAttribute : public Attribute {
    VORK_REFLECT_ATTRIBUTE(SerializeFieldAttribute, ::Platform::Attribute)
};

// Keeps a field out of serialisation even when it is public.
class NonSerializedAttribute : public Attribute {
    VORK_REFLECT_ATTRIBUTE(NonSerializedAttribute, ::Platform::Attribute)
};

// Marks a type the platform implements natively, such as the math types.
class NativeClassAttribute : public Attribute {
    VORK_REFLECT_ATTRIBUTE(NativeClassAttribute, ::Platform::Attribute)
};

// Shared instances, for Describe functions.
std::shared_ptr<const SerializeFieldAttribute> SerializeField();
std::shared_ptr<const NonSerializedAttribute> NonSerialized();
std::shared_ptr<const NativeClassAttribute> NativeClass();

}  // namespace Platform
