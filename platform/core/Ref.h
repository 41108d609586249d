#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "platform/core/Object.h"

namespace Platform {

// A weak handle to an Object that reads as none once its target is destroyed. Every access
// checks the generation, so a Ref never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: reads like a pointer on purpose
    Ref(T* target) : handle_(target != nullptr ? target->Handle() : ObjectHandle{}) {}  // NOLINT
    Ref(T& target) : handle_(target.Handle()) {}                                        // NOLINT

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : handle_(other.Handle()) {}  // NOLINT

    T* Get() const {
        // Checked here rather than on the class, so a type can hold a Ref to itself.
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs an Object type");
        Object* object = ObjectTable::Resolve(handle_);
        return object != nullptr ? static_cast<T*>(object) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectHandle Handle() const { return handle_; }

    // Two Refs are equal when they name the same object (consistent with the hash); a Ref
    // whose target is destroyed still equals nullptr.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle_ == other.Handle();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    ObjectHandle handle_;
};

// Checked downcast of a handle: none when the target is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace Platform

template <class T>
struct std::hash<Platform::Ref<T>> {
    size_t operator()(const Platform::Ref<T>& ref) const noexcept {
        return std::hash<Platform::ObjectHandle>{}(ref.Handle());
    }
};
