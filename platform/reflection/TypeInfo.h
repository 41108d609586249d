#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace Platform {

class TypeInfo;

enum class TypeKind { Primitive, Enum, Struct, Object, Reference, List };
enum class PrimitiveId { Bool, Char, Int32, Int64, Float, Double, String };
enum class Visibility { Public, Protected, Private };

// Base of every attribute. Attributes are reflected types themselves, so they can be looked up
// by their TypeInfo (or its name) as well as by their C++ type.
class Attribute {
public:
    virtual ~Attribute() = default;
    virtual const TypeInfo& GetType() const;
};

using AttributeList = std::vector<std::shared_ptr<const Attribute>>;

namespace Detail {

template <class A>
const A* FindAttribute(const AttributeList& attributes) {
    for (const auto& attribute : attributes) {
        if (const auto* found = dynamic_cast<const A*>(attribute.get())) {
            return found;
        }
    }
    return nullptr;
}
const Attribute* FindAttribute(const AttributeList& attributes, const TypeInfo& attributeType);
bool HasAttributeNamed(const AttributeList& attributes, std::string_view name);

// What a type can do with a value it does not know statically; null where the kind has no use
// for the operation. Every pointer is generated from a template, so calling one never allocates.
struct TypeOps {
    void (*assign)(void* dst, const void* src) = nullptr;
    int64_t (*getEnumValue)(const void* value) = nullptr;
    void (*setEnumValue)(void* value, int64_t raw) = nullptr;
    Object* (*getReference)(const void* ref) = nullptr;
    void (*setReference)(void* ref, Object* target) = nullptr;
    size_t (*listSize)(const void* list) = nullptr;
    void (*listResize)(void* list, size_t size) = nullptr;
    void* (*listElement)(void* list, size_t index) = nullptr;
    std::unique_ptr<Object> (*create)() = nullptr;
    void (*afterLoad)(void* value) = nullptr;
    void (*beforeSave)(void* value) = nullptr;
};

}  // namespace Detail

struct EnumEntry {
    std::string name;
    int64_t value = 0;
};

// A reflected data member. Values are passed around as erased pointers (see ErasedValue.h): the
// owner of a field declared by an Object type is its Platform::Object* converted to void*; for
// a struct it is the struct's own address.
class FieldInfo {
public:
    using TypeResolver = const TypeInfo& (*)();
    using AddressResolver = void* (*)(void* owner);

    const std::string& Name() const { return name_; }
    // Resolved on demand so a type can hold fields of its own Ref or list types.
    const TypeInfo& Type() const { return type_(); }
    const TypeInfo& DeclaringType() const { return *declaringType_; }
    ::Platform::Visibility Visibility() const { return visibility_; }
    // Public or marked SerializeField, and not marked NonSerialized.
    bool IsSerialized() const { return serialized_; }

    const AttributeList& Attributes() const { return attributes_; }
    template <class A>
    const A* FindAttribute() const {
        return Detail::FindAttribute<A>(attributes_);
    }
    const Attribute* FindAttribute(const TypeInfo& attributeType) const;
    bool HasAttributeNamed(std::string_view name) const;

    // The field's value inside owner, as an erased pointer of the field's type.
    void* Address(void* owner) const { return address_(owner); }
    const void* Address(const void* owner) const { return address_(const_cast<void*>(owner)); }

private:
    friend class TypeBuilderBase;
    FieldInfo(std::string name, TypeResolver type, const TypeInfo& declaringType,
              ::Platform::Visibility visibility, AttributeList attributes, AddressResolver address);

    std::string name_;
    TypeResolver type_;
    const TypeInfo* declaringType_;
    ::Platform::Visibility visibility_;
    bool serialized_;
    AttributeList attributes_;
    AddressResolver address_;
};

// A reflected member function that content calls by name (animation events): void() or
// void(const std::string&).
class MethodInfo {
public:
    using Invoker = void (*)(Object& target, const std::string& text);

    const std::string& Name() const { return name_; }
    const TypeInfo& DeclaringType() const { return *declaringType_; }
    // A method without the text parameter ignores the text it is invoked with.
    bool TakesText() const { return takesText_; }
    // target must be an instance of the declaring type; InvalidCastException otherwise.
    void Invoke(Object& target, const std::string& text) const;

private:
    friend class TypeBuilderBase;
    MethodInfo(std::string name, const TypeInfo& declaringType, bool takesText, Invoker invoker);

    std::string name_;
    const TypeInfo* declaringType_;
    bool takesText_;
    Invoker invoker_;
};

// Everything known about one reflected C++ type. Built once by TypeOf<T>() and owned by the
// TypeRegistry; compare types by address.
class TypeInfo {
public:
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    // Dot-separated, e.g. "Game.Combat.Weapon".
    const std::string& QualifiedName() const { return qualifiedName_; }
    // The last segment of the qualified name; for Ref and List types, e.g. "Ref<Weapon>".
    const std::string& ShortName() const { return shortName_; }
    const std::string& ModuleName() const { return moduleName_; }
    // QualifiedName + ", " + ModuleName.
    const std::string& AssemblyQualifiedName() const { return assemblyQualifiedName_; }

    TypeKind Kind() const { return kind_; }
    // Only for Primitive types; throws InvalidOperationException otherwise.
    PrimitiveId Primitive() const;
    const TypeInfo* Base() const { return base_; }
    bool IsValueType() const { return valueType_; }
    bool IsClass() const { return !valueType_; }
    bool IsSerializable() const { return serializable_; }
    bool IsAbstract() const { return abstract_; }
    // This type or one derived from it.
    bool Is(const TypeInfo& other) const;
    // Strictly derived: a type is not a subclass of itself.
    bool IsSubclassOf(const TypeInfo& other) const;
    // True for Platform.Object itself and everything derived from it.
    bool DerivesFromObject() const { return kind_ == TypeKind::Object; }
    // What the root of the type's hierarchy records about it (see DerivedTraits); 0 when the
    // root records nothing.
    uint32_t DerivedTraits() const { return derivedTraits_; }

    // Own fields in declaration order, without the base's.
    const std::vector<FieldInfo>& Fields() const { return fields_; }
    // The whole chain's fields, the root base's first.
    const std::vector<const FieldInfo*>& AllFields() const { return allFields_; }
    // Own fields first, then the bases'.
    const FieldInfo* FindField(std::string_view name) const;

    // Own methods in registration order, without the base's.
    const std::vector<MethodInfo>& Methods() const { return methods_; }
    // Own methods first, then the bases'.
    const MethodInfo* FindMethod(std::string_view name) const;

    const AttributeList& Attributes() const { return attributes_; }
    template <class A>
    const A* FindAttribute() const {
        return Detail::FindAttribute<A>(attributes_);
    }
    // The first attribute that is attributeType or derives from it.
    const Attribute* FindAttribute(const TypeInfo& attributeType) const;
    // Matches the attribute type's short or qualified name exactly.
    bool HasAttributeNamed(std::string_view name) const;

    const std::vector<EnumEntry>& EnumNames() const { return enumNames_; }
    bool IsFlags() const { return flags_; }
    const TypeInfo& ReferencedType() const;
    const TypeInfo& ElementType() const;

    // The operations below take erased pointers (see ErasedValue.h) and throw
    // InvalidOperationException when the type's kind does not support them.
    void Assign(void* dst, const void* src) const { Require(ops_.assign, "assign")(dst, src); }

    int64_t GetEnumValue(const void* value) const {
        return Require(ops_.getEnumValue, "read an enum value")(value);
    }
    void SetEnumValue(void* value, int64_t raw) const {
        Require(ops_.setEnumValue, "write an enum value")(value, raw);
    }

    // Null when the Ref is empty or its target is destroyed.
    Object* GetReference(const void* ref) const {
        return Require(ops_.getReference, "read a reference")(ref);
    }
    // target must be null or an instance of ReferencedType(); InvalidCastException otherwise.
    void SetReference(void* ref, Object* target) const;

    size_t ListSize(const void* list) const { return Require(ops_.listSize, "size a list")(list); }
    void ListResize(void* list, size_t size) const {
        Require(ops_.listResize, "resize a list")(list, size);
    }
    // Throws ArgumentOutOfRangeException past the end.
    void* ListElement(void* list, size_t index) const;
    const void* ListElement(const void* list, size_t index) const {
        return ListElement(const_cast<void*>(list), index);
    }

    // Concrete Object types only; the caller owns the new object.
    bool CanCreate() const { return ops_.create != nullptr; }
    std::unique_ptr<Object> Create() const;

    // Call the type's OnAfterDeserialize() / OnBeforeSerialize(); no-ops for types without one.
    bool HasAfterLoad() const { return ops_.afterLoad != nullptr; }
    bool HasBeforeSave() const { return ops_.beforeSave != nullptr; }
    void AfterLoad(void* value) const {
        if (ops_.afterLoad != nullptr) {
            ops_.afterLoad(value);
        }
    }
    void BeforeSave(void* value) const {
        if (ops_.beforeSave != nullptr) {
            ops_.beforeSave(value);
        }
    }

private:
    friend class TypeBuilderBase;
    explicit TypeInfo(TypeKind kind) : kind_(kind) {}

    template <class Op>
    Op Require(Op op, std::string_view what) const {
        if (op == nullptr) {
            ThrowUnsupported(what);
        }
        return op;
    }
    [[noreturn]] void ThrowUnsupported(std::string_view what) const;

    std::string qualifiedName_;
    std::string shortName_;
    std::string moduleName_ = "Game";
    std::string assemblyQualifiedName_;
    TypeKind kind_;
    PrimitiveId primitive_ = PrimitiveId::Bool;
    const TypeInfo* base_ = nullptr;
    const TypeInfo* referencedType_ = nullptr;
    const TypeInfo* elementType_ = nullptr;
    bool valueType_ = false;
    bool serializable_ = false;
    bool abstract_ = false;
    bool flags_ = false;
    uint32_t derivedTraits_ = 0;
    std::vector<FieldInfo> fields_;
    std::vector<const FieldInfo*> allFields_;
    std::vector<MethodInfo> methods_;
    AttributeList attributes_;
    std::vector<EnumEntry> enumNames_;
    Detail::TypeOps ops_;
};

}  // namespace Platform
