#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/reflection/ErasedValue.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"

namespace Platform {

// Fills in one TypeInfo. Describe functions see it through TypeBuilder<T> or EnumBuilder<E>.
class TypeBuilderBase {
public:
    TypeBuilderBase(const TypeBuilderBase&) = delete;
    TypeBuilderBase& operator=(const TypeBuilderBase&) = delete;

    // Checks the description and hands the type over; TypeOf calls it once, after Describe.
    std::unique_ptr<TypeInfo> Finish();

protected:
    explicit TypeBuilderBase(TypeKind kind);
    ~TypeBuilderBase();

    // The short name becomes the last dot-separated segment.
    void SetQualifiedName(std::string qualifiedName);
    void SetNames(std::string qualifiedName, std::string shortName);
    void SetModule(std::string moduleName);
    void SetPrimitive(PrimitiveId id);
    void SetValueType(bool valueType);
    void MarkSerializable();
    void MarkAbstract();
    void MarkFlags();
    void SetBase(const TypeInfo& base);
    void SetReferencedType(const TypeInfo& type);
    void SetElementType(const TypeInfo& type);
    void SetDerivedTraits(uint32_t traits);
    void AddAttribute(std::shared_ptr<const Attribute> attribute);
    void AddField(std::string name, FieldInfo::TypeResolver type, Visibility visibility,
                  AttributeList attributes, FieldInfo::AddressResolver address);
    void AddMethod(std::string name, bool takesText, MethodInfo::Invoker invoker);
    void AddEnumEntry(std::string name, int64_t value);
    Detail::TypeOps& Ops();

private:
    std::unique_ptr<TypeInfo> type_;
};

namespace Detail {

template <class T>
void AssignValue(void* dst, const void* src) {
    FromErased<T>(dst) = FromErased<T>(src);
}

template <class T>
void CallAfterLoad(void* value) {
    FromErased<T>(value).OnAfterDeserialize();
}

template <class T>
void CallBeforeSave(void* value) {
    FromErased<T>(value).OnBeforeSerialize();
}

// Copying and the load/save hooks, for every kind of type that has them. The hooks must be
// public to be found.
template <class T>
void FillValueOps(TypeOps& ops) {
    if constexpr (std::is_copy_assignable_v<T>) {
        ops.assign = &AssignValue<T>;
    }
    if constexpr (requires(T & value) { value.OnAfterDeserialize(); }) {
        ops.afterLoad = &CallAfterLoad<T>;
    }
    if constexpr (requires(T & value) { value.OnBeforeSerialize(); }) {
        ops.beforeSave = &CallBeforeSave<T>;
    }
}

template <class T>
std::unique_ptr<Object> CreateObject() {
    return std::make_unique<T>();
}

template <class E>
int64_t ReadEnum(const void* value) {
    return static_cast<int64_t>(FromErased<E>(value));
}

template <class E>
void WriteEnum(void* value, int64_t raw) {
    FromErased<E>(value) = static_cast<E>(raw);
}

template <class M>
struct MemberPointer;

template <class C, class V>
struct MemberPointer<V C::*> {
    using Class = C;
    using Value = V;
};

template <class T, auto Member>
void* FieldAddress(void* owner) {
    return ErasedAddress(FromErased<T>(owner).*Member);
}

// The member function signatures content can call: void() and void(const std::string&).
template <class M>
struct MethodPointer {};

template <class C>
struct MethodPointer<void (C::*)()> {
    using Class = C;
    static constexpr bool kTakesText = false;
};

template <class C>
struct MethodPointer<void (C::*)(const std::string&)> {
    using Class = C;
    static constexpr bool kTakesText = true;
};

// MethodInfo::Invoke checked the target's type.
template <class T, auto Function>
void InvokeMethod(Object& target, const std::string& text) {
    T& self = static_cast<T&>(target);
    if constexpr (MethodPointer<decltype(Function)>::kTakesText) {
        (self.*Function)(text);
    } else {
        (void)text;
        (self.*Function)();
    }
}

// For the kinds the platform builds itself: primitives, Ref<T> and lists.
class GenericTypeBuilder : public TypeBuilderBase {
public:
    explicit GenericTypeBuilder(TypeKind kind) : TypeBuilderBase(kind) {}
    using TypeBuilderBase::MarkSerializable;
    using TypeBuilderBase::Ops;
    using TypeBuilderBase::SetElementType;
    using TypeBuilderBase::SetModule;
    using TypeBuilderBase::SetNames;
    using TypeBuilderBase::SetPrimitive;
    using TypeBuilderBase::SetReferencedType;
    using TypeBuilderBase::SetValueType;
};

}  // namespace Detail

// What the root of a class hierarchy records about each reflected type derived from it, kept in
// the type's TypeInfo (TypeInfo::DerivedTraits). A root names itself as TraitsRoot and
// specializes this for <itself, T> with a static Value(); a friend of every reflected object
// type, so that it can tell which of the root's protected virtuals a type overrides.
template <class Root, class T>
struct DerivedTraits;

// Handed to T::Describe. Object types (deriving from Platform::Object) get their base from
// T::ReflectBase, a factory when concrete and default-constructible, and are abstract when
// C++ says so. Everything else is a Struct, a class type unless ValueType() is called.
template <class T>
class TypeBuilder : public TypeBuilderBase {
    static constexpr bool kIsObject = std::is_base_of_v<Object, T>;
    static constexpr bool kHasRoot = kIsObject || std::is_base_of_v<::Platform::Attribute, T>;
    static constexpr bool kIsRoot =
        std::is_same_v<T, Object> || std::is_same_v<T, ::Platform::Attribute>;

public:
    TypeBuilder() : TypeBuilderBase(kIsObject ? TypeKind::Object : TypeKind::Struct) {
        if constexpr (requires { typename T::ReflectBase; }) {
            using Base = typename T::ReflectBase;
            static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>,
                          "ReflectBase must be a base class of the type");
            static_assert(kHasRoot, "Only Object and Attribute types have reflected bases");
            SetBase(TypeOf<Base>());
        } else {
            static_assert(!kHasRoot || kIsRoot,
                          "Use VORK_REFLECT_OBJECT or VORK_REFLECT_ATTRIBUTE to name the base");
        }
        if constexpr (std::is_abstract_v<T>) {
            MarkAbstract();
        } else if constexpr (kIsObject && std::is_default_constructible_v<T>) {
            Ops().create = &Detail::CreateObject<T>;
        }
        Detail::FillValueOps<T>(Ops());
        if constexpr (requires { typename T::TraitsRoot; }) {
            SetDerivedTraits(DerivedTraits<typename T::TraitsRoot, T>::Value());
        }
    }

    TypeBuilder& Name(std::string qualifiedName) {
        SetQualifiedName(std::move(qualifiedName));
        return *this;
    }
    // Defaults to "Game".
    TypeBuilder& Module(std::string moduleName) {
        SetModule(std::move(moduleName));
        return *this;
    }
    TypeBuilder& Serializable() {
        MarkSerializable();
        return *this;
    }
    TypeBuilder& ValueType() {
        static_assert(!kIsObject, "Object types are always classes");
        SetValueType(true);
        return *this;
    }
    TypeBuilder& ClassType() {
        SetValueType(false);
        return *this;
    }
    // Also takes away the factory of an Object type.
    TypeBuilder& Abstract() {
        MarkAbstract();
        Ops().create = nullptr;
        return *this;
    }
    TypeBuilder& Attribute(std::shared_ptr<const ::Platform::Attribute> attribute) {
        AddAttribute(std::move(attribute));
        return *this;
    }

    // Fields are listed in declaration order; Describe is a static member, so private ones can
    // be named too.
    template <auto Member>
    TypeBuilder& Field(
        std::string name, Visibility visibility = Visibility::Public,
        std::convertible_to<std::shared_ptr<const ::Platform::Attribute>> auto... attributes) {
        static_assert(std::is_member_object_pointer_v<decltype(Member)>,
                      "Field takes a pointer to a data member");
        using Pointer = Detail::MemberPointer<decltype(Member)>;
        using Value = typename Pointer::Value;
        static_assert(std::is_base_of_v<typename Pointer::Class, T>,
                      "The field must be a member of the described type");
        static_assert(!std::is_const_v<Value>, "Const members cannot be written by the loader");
        AddField(std::move(name), &TypeOf<Value>, visibility, AttributeList{attributes...},
                 &Detail::FieldAddress<T, Member>);
        return *this;
    }

    // A member function content may call by name, void() or void(const std::string&); Object
    // types only.
    template <auto Function>
    TypeBuilder& Method(std::string name) {
        using Pointer = Detail::MethodPointer<decltype(Function)>;
        static_assert(kIsObject, "Only Object types have callable methods");
        static_assert(
            requires { typename Pointer::Class; },
            "Method takes a void() or void(const std::string&) member function");
        static_assert(std::is_base_of_v<typename Pointer::Class, T>,
                      "The method must be a member of the described type");
        AddMethod(std::move(name), Pointer::kTakesText, &Detail::InvokeMethod<T, Function>);
        return *this;
    }
};

// Handed to DescribeEnum (see VORK_REFLECT_ENUM). Values are read and written as int64.
template <class E>
class EnumBuilder : public TypeBuilderBase {
    static_assert(std::is_enum_v<E>, "EnumBuilder takes an enum");

public:
    EnumBuilder() : TypeBuilderBase(TypeKind::Enum) {
        SetValueType(true);
        MarkSerializable();
        Ops().getEnumValue = &Detail::ReadEnum<E>;
        Ops().setEnumValue = &Detail::WriteEnum<E>;
        Detail::FillValueOps<E>(Ops());
    }

    EnumBuilder& Name(std::string qualifiedName) {
        SetQualifiedName(std::move(qualifiedName));
        return *this;
    }
    EnumBuilder& Module(std::string moduleName) {
        SetModule(std::move(moduleName));
        return *this;
    }
    // The values combine as bits.
    EnumBuilder& Flags() {
        MarkFlags();
        return *this;
    }
    EnumBuilder& Value(std::string name, E value) {
        AddEnumEntry(std::move(name), static_cast<int64_t>(value));
        return *this;
    }
    EnumBuilder& Attribute(std::shared_ptr<const ::Platform::Attribute> attribute) {
        AddAttribute(std::move(attribute));
        return *this;
    }
};

}  // namespace Platform
