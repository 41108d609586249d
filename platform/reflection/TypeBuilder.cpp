/*
 * Assembles a TypeInfo piece by piece and hands it over complete. The setters and adders write
 * straight into a TypeInfo that the builder owns; Finish then derives the assembly-qualified name
 * and the full field list and moves ownership to the caller. Everything must therefore be set
 * before Finish, and nothing may be set after it, because type_ is then null.
 */
#include "platform/reflection/TypeBuilder.h"

#include "platform/core/Errors.h"

namespace Platform {

TypeBuilderBase::TypeBuilderBase(TypeKind kind) : type_(new TypeInfo(kind)) {}

TypeBuilderBase::~TypeBuilderBase() = default;

std::unique_ptr<TypeInfo> TypeBuilderBase::Finish() {
    TypeInfo& type = *type_;
    if (type.qualifiedName_.empty()) {
        throw InvalidOperationException(
            "A reflected type was described without a name; Describe must call Name()");
    }
    // "Platform.Vec3" in module "Platform" becomes "Platform.Vec3, Platform".
    type.assemblyQualifiedName_ = type.qualifiedName_ + ", " + type.moduleName_;
    if (type.base_ != nullptr) {
        // Inherited fields come first. Only pointers are copied, so the base must already be
        // finished and must outlive this type.
        type.allFields_ = type.base_->allFields_;
    }
    for (const FieldInfo& field : type.fields_) {
        // Points into fields_, which must not grow from here on: a reallocation would leave these
        // pointers dangling. Moving type_ out is harmless, as the TypeInfo itself stays at its
        // address.
        type.allFields_.push_back(&field);
    }
    return std::move(type_);
}

void TypeBuilderBase::SetQualifiedName(std::string qualifiedName) {
    // The last dot outside template arguments: "A.Map<B.K,B.V>" is short for "Map<B.K,B.V>".
    size_t lastDot = std::string::npos;
    int depth = 0;
    for (size_t i = 0; i < qualifiedName.size(); ++i) {
        const char c = qualifiedName[i];
        depth += c == '<' ? 1 : c == '>' ? -1 : 0;
        // In "A.Map<B.K,B.V>" the dot at index 1 counts, while those after '<' are at depth 1 and
        // are skipped.
        if (c == '.' && depth == 0) {
            lastDot = i;
        }
    }
    // The short name is cut before qualifiedName is moved from. A name with no dot at depth 0
    // serves as its own short name.
    std::string shortName =
        lastDot == std::string::npos ? qualifiedName : qualifiedName.substr(lastDot + 1);
    SetNames(std::move(qualifiedName), std::move(shortName));
}

void TypeBuilderBase::SetNames(std::string qualifiedName, std::string shortName) {
    type_->qualifiedName_ = std::move(qualifiedName);
    type_->shortName_ = std::move(shortName);
}

void TypeBuilderBase::SetModule(std::string moduleName) {
    type_->moduleName_ = std::move(moduleName);
}

void TypeBuilderBase::SetPrimitive(PrimitiveId id) {
    type_->primitive_ = id;
}

void TypeBuilderBase::SetValueType(bool valueType) {
    type_->valueType_ = valueType;
}

void TypeBuilderBase::MarkSerializable() {
    type_->serializable_ = true;
}

void TypeBuilderBase::MarkAbstract() {
    type_->abstract_ = true;
}

void TypeBuilderBase::MarkFlags() {
    type_->flags_ = true;
}

void TypeBuilderBase::SetBase(const TypeInfo& base) {
    type_->base_ = &base;
}

void TypeBuilderBase::SetReferencedType(const TypeInfo& type) {
    type_->referencedType_ = &type;
}

void TypeBuilderBase::SetElementType(const TypeInfo& type) {
    type_->elementType_ = &type;
}

void TypeBuilderBase::SetDerivedTraits(uint32_t traits) {
    type_->derivedTraits_ = traits;
}

void TypeBuilderBase::AddAttribute(std::shared_ptr<const Attribute> attribute) {
    type_->attributes_.push_back(std::move(attribute));
}

void TypeBuilderBase::AddField(std::string name, FieldInfo::TypeResolver type,
                               Visibility visibility, AttributeList attributes,
                               FieldInfo::AddressResolver address) {
    // The field can refer to its type before that type is complete, since *type_ keeps its address
    // through Finish.
    type_->fields_.push_back(
        FieldInfo(std::move(name), type, *type_, visibility, std::move(attributes), address));
}

void TypeBuilderBase::AddMethod(std::string name, bool takesText, MethodInfo::Invoker invoker) {
    type_->methods_.push_back(MethodInfo(std::move(name), *type_, takesText, invoker));
}

void TypeBuilderBase::AddEnumEntry(std::string name, int64_t value) {
    type_->enumNames_.push_back({std::move(name), value});
}

// Handed out by reference so that callers fill the operations in place.
Detail::TypeOps& TypeBuilderBase::Ops() {
    return type_->ops_;
}

}  // namespace Platform
