#pragma once

#include <type_traits>

#include "platform/core/Object.h"
#include "platform/reflection/TypeInfo.h"

namespace Platform {

// Type-erased code sees a value as a void* to its root class: Platform::Object for Object
// types, Platform::Attribute for attributes, the value itself for everything else. Going
// through the root keeps base-declared fields addressable from any derived object.
template <class T>
using ErasedRoot =
    std::conditional_t<std::is_base_of_v<Object, T>, Object,
                       std::conditional_t<std::is_base_of_v<Attribute, T>, Attribute, T>>;

template <class T>
void* ErasedAddress(T& value) {
    return static_cast<void*>(static_cast<ErasedRoot<T>*>(&value));
}

template <class T>
const void* ErasedAddress(const T& value) {
    return static_cast<const void*>(static_cast<const ErasedRoot<T>*>(&value));
}

template <class T>
T& FromErased(void* value) {
    return *static_cast<T*>(static_cast<ErasedRoot<T>*>(value));
}

template <class T>
const T& FromErased(const void* value) {
    return *static_cast<const T*>(static_cast<const ErasedRoot<T>*>(value));
}

}  // namespace Platform
