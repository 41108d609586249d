#pragma once

#include "platform/reflection/Reflect.h"

namespace VORKEngine {

// Marks a public field of a dictionary's value type that is given the entry's key after every
// load. Only a run of marked fields at the start of the type is written.
class DictionaryKeyAttribute : public Platform::Attribute {
    VORK_REFLECT_ATTRIBUTE(DictionaryKeyAttribute, ::Platform::Attribute)
};

}  // namespace VORKEngine
