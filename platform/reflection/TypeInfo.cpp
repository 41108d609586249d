/*
 * Implements the lookups and checked operations of a finished TypeInfo. Type tests and member
 * lookups walk the base_ chain from the type itself towards its root, and types are compared by
 * address. Operations on erased values go through function pointers that cast without checking, so
 * the methods here test kind, target type or index first and throw if the test fails.
 */
#include "platform/reflection/TypeInfo.h"

#include <string>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/reflection/TypeOf.h"

namespace Platform {

const TypeInfo& Attribute::GetType() const {
    // An attribute class that does not override this is reported as plain Attribute, so lookups by
    // its own TypeInfo or name miss it.
    return TypeOf<Attribute>();
}

namespace Detail {

const Attribute* FindAttribute(const AttributeList& attributes, const TypeInfo& attributeType) {
    for (const auto& attribute : attributes) {
        if (attribute->GetType().Is(attributeType)) {
            // The list keeps ownership; the pointer lives only as long as some shared_ptr holds
            // the attribute.
            return attribute.get();
        }
    }
    return nullptr;
}

bool HasAttributeNamed(const AttributeList& attributes, std::string_view name) {
    for (const auto& attribute : attributes) {
        const TypeInfo& type = attribute->GetType();
        // Compares only the attribute's own type. Unlike FindAttribute, it does not match an
        // attribute that merely derives from the named type.
        if (type.ShortName() == name || type.QualifiedName() == name) {
            return true;
        }
    }
    return false;
}

}  // namespace Detail

PrimitiveId TypeInfo::Primitive() const {
    // primitive_ starts as Bool, so without this check every other kind would pass for a bool.
    if (kind_ != TypeKind::Primitive) {
        throw InvalidOperationException("'" + qualifiedName_ + "' is not a primitive type");
    }
    return primitive_;
}

bool TypeInfo::Is(const TypeInfo& other) const {
    // If Sword derives from Weapon, Sword.Is(Weapon) fails on the first pass and succeeds on the
    // second, while Weapon.Is(Sword) runs off the root and returns false.
    for (const TypeInfo* type = this; type != nullptr; type = type->base_) {
        if (type == &other) {
            return true;
        }
    }
    return false;
}

bool TypeInfo::IsSubclassOf(const TypeInfo& other) const {
    // Starting one step up excludes the type itself; a root has no base and is a subclass of
    // nothing.
    return base_ != nullptr && base_->Is(other);
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // The nearest declaration wins, so a derived field hides a base field of the same name.
    for (const TypeInfo* type = this; type != nullptr; type = type->base_) {
        for (const FieldInfo& field : type->fields_) {
            if (field.Name() == name) {
                return &field;
            }
        }
    }
    return nullptr;
}

MethodInfo::MethodInfo(std::string name, const TypeInfo& declaringType, bool takesText,
                       Invoker invoker)
    : name_(std::move(name)),
      declaringType_(&declaringType),
      takesText_(takesText),
      invoker_(invoker) {}

void MethodInfo::Invoke(Object& target, const std::string& text) const {
    // The invoker does an unchecked static_cast to the type it was registered for, so a wrong
    // target must be stopped here. Instances of derived types pass.
    if (!target.GetType().Is(*declaringType_)) {
        throw InvalidCastException("Cannot call " + declaringType_->QualifiedName() + "." + name_ +
                                   " on a " + target.GetType().QualifiedName());
    }
    invoker_(target, text);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* type = this; type != nullptr; type = type->base_) {
        for (const MethodInfo& method : type->methods_) {
            if (method.Name() == name) {
                return &method;
            }
        }
    }
    return nullptr;
}

const Attribute* TypeInfo::FindAttribute(const TypeInfo& attributeType) const {
    return Detail::FindAttribute(attributes_, attributeType);
}

bool TypeInfo::HasAttributeNamed(std::string_view name) const {
    return Detail::HasAttributeNamed(attributes_, name);
}

const TypeInfo& TypeInfo::ReferencedType() const {
    if (referencedType_ == nullptr) {
        throw InvalidOperationException("'" + qualifiedName_ + "' is not a reference type");
    }
    return *referencedType_;
}

const TypeInfo& TypeInfo::ElementType() const {
    if (elementType_ == nullptr) {
        throw InvalidOperationException("'" + qualifiedName_ + "' is not a list type");
    }
    return *elementType_;
}

void TypeInfo::SetReference(void* ref, Object* target) const {
    // Comes first so that a type without this operation throws before referencedType_, null for
    // such types, is dereferenced.
    auto write = Require(ops_.setReference, "write a reference");
    // Null skips the type test, as it has no type to ask for and fits every reference.
    if (target != nullptr && !target->GetType().Is(*referencedType_)) {
        throw InvalidCastException("Cannot assign '" + target->GetType().QualifiedName() +
                                   "' to a reference of '" + referencedType_->QualifiedName() +
                                   "'");
    }
    write(ref, target);
}

void* TypeInfo::ListElement(void* list, size_t index) const {
    auto element = Require(ops_.listElement, "index a list");
    // Called without Require because list types get listSize and listElement together. With size
    // 3, indexes 0 to 2 pass; an empty list rejects every index.
    const size_t size = ops_.listSize(list);
    if (index >= size) {
        throw ArgumentOutOfRangeException("Index " + std::to_string(index) +
                                          " is outside a list of " + std::to_string(size));
    }
    return element(list, index);
}

std::unique_ptr<Object> TypeInfo::Create() const {
    // Null for abstract types, for Object types without a default constructor and for kinds other
    // than Object.
    if (ops_.create == nullptr) {
        throw InvalidOperationException("Cannot create an instance of '" + qualifiedName_ + "'");
    }
    return ops_.create();
}

void TypeInfo::ThrowUnsupported(std::string_view what) const {
    // The text is a verb phrase: "write a reference" gives "Cannot write a reference of type
    // 'Game.Weapon'". Require counts on this never returning, or it would hand back a null
    // operation.
    throw InvalidOperationException("Cannot " + std::string(what) + " of type '" + qualifiedName_ +
                                    "'");
}

}  // namespace Platform
