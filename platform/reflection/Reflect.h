#pragma once

#include <type_traits>

#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeFactory.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"
#include "platform/reflection/TypeRegistry.h"

namespace Platform {

// Builds T's TypeInfo on the first call and registers it; later calls return the same one.
// Field types are resolved only when asked for, so building never re-enters TypeOf<T>.
template <class T>
const TypeInfo& TypeOf() {
    if constexpr (!std::is_same_v<T, std::remove_cv_t<T>>) {
        return TypeOf<std::remove_cv_t<T>>();
    } else {
        static const TypeInfo& type = TypeRegistry::Instance().Add(Detail::TypeFactory<T>::Build());
        return type;
    }
}

}  // namespace Platform

// Inside the body of a class deriving from Platform::Object (directly: BaseType is
// ::Platform::Object). Leaves the access at public. Define Describe in the class's .cpp.
#define VORK_REFLECT_OBJECT(Type, BaseType) VORK_REFLECT_DERIVED_(Type, BaseType)

// Inside the body of a class deriving from Platform::Attribute (directly: BaseType is
// ::Platform::Attribute). Leaves the access at public. Define Describe in the class's .cpp.
#define VORK_REFLECT_ATTRIBUTE(Type, BaseType) VORK_REFLECT_DERIVED_(Type, BaseType)

// Inside the body of a plain struct or class held by value. Leaves the access at public.
#define VORK_REFLECT_STRUCT(Type) \
public:                           \
    static void Describe(::Platform::TypeBuilder<Type>& type);

// At namespace scope, in the enum's own namespace (for an enum nested in a class, the class's
// namespace, with the name qualified). Define DescribeEnum in that namespace in a .cpp.
#define VORK_REFLECT_ENUM(Enum) void DescribeEnum(::Platform::EnumBuilder<Enum>& type);

#define VORK_REFLECT_DERIVED_(Type, BaseType)                  \
public:                                                        \
    using ReflectBase = BaseType;                              \
    static void Describe(::Platform::TypeBuilder<Type>& type); \
    const ::Platform::TypeInfo& GetType() const override {     \
        return ::Platform::TypeOf<Type>();                     \
    }                                                          \
    template <class, class>                                    \
    friend struct ::Platform::DerivedTraits;
