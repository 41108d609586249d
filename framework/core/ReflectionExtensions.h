#pragma once

#include "platform/reflection/TypeInfo.h"

namespace VORKEngine {

// Attribute lookups on reflected members: fields and types.
class ReflectionExtensions {
public:
    ReflectionExtensions() = delete;

    // The first attribute of memberInfo that is attributeType or derives from it; false, with
    // attribute null, when there is none.
    template <class Member>
    static bool TryGetAttribute(const Member& memberInfo, const Platform::TypeInfo& attributeType,
                                const Platform::Attribute*& attribute) {
        attribute = memberInfo.FindAttribute(attributeType);
        return attribute != nullptr;
    }

    template <class T, class Member>
    static bool TryGetAttribute(const Member& memberInfo, const T*& attribute) {
        attribute = memberInfo.template FindAttribute<T>();
        return attribute != nullptr;
    }
};

}  // namespace VORKEngine
