#pragma once

#include "platform/reflection/Reflect.h"
#include "platform/reflection/TypeInfo.h"

namespace VORKEngine::Singletons {

// Marks a data-singleton type that a viewer of data singletons should leave out.
class HideInDataSingletonsViewerAttribute : public Platform::Attribute {
    VORK_REFLECT_ATTRIBUTE(HideInDataSingletonsViewerAttribute, ::Platform::Attribute)
};

}  // namespace VORKEngine::Singletons
