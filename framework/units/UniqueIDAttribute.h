#pragma once

#include "platform/reflection/Reflect.h"
#include "platform/reflection/TypeInfo.h"

namespace VORKEngine {

// Marks an integer field whose values editor tools offer from the UniqueIDStore.
class UniqueIDAttribute : public Platform::Attribute {
    VORK_REFLECT_ATTRIBUTE(UniqueIDAttribute, ::Platform::Attribute)
};

}  // namespace VORKEngine
