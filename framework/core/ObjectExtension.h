#pragma once

#include "framework/core/SerializableType.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine {

// Shortcuts on reflected values.
class ObjectExtension {
public:
    ObjectExtension() = delete;

    // The runtime type of obj: its dynamic type for platform objects and attributes, the
    // static one for plain reflected values.
    template <class T>
    static SerializableType GetSerializableType(const T& obj) {
        if constexpr (requires { obj.GetType(); }) {
            return SerializableType(obj.GetType());
        } else {
            return SerializableType(Platform::TypeOf<T>());
        }
    }
};

}  // namespace VORKEngine
