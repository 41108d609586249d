/*
 * Describes one reflected field, settling at construction whether it is serialised.
 */
#include "platform/reflection/Attributes.h"
#include "platform/reflection/TypeInfo.h"

namespace Platform {

// NonSerialized wins over both public visibility and SerializeField. The test reads the attributes
// parameter, which is emptied when attributes_ is initialised; members initialise in declaration
// order, so serialized_ has to be declared before attributes_.
FieldInfo::FieldInfo(std::string name, TypeResolver type, const TypeInfo& declaringType,
                     ::Platform::Visibility visibility, AttributeList attributes,
                     AddressResolver address)
    : name_(std::move(name)),
      type_(type),
      declaringType_(&declaringType),
      visibility_(visibility),
      serialized_((visibility == ::Platform::Visibility::Public ||
                   Detail::FindAttribute<SerializeFieldAttribute>(attributes) != nullptr) &&
                  Detail::FindAttribute<NonSerializedAttribute>(attributes) == nullptr),
      attributes_(std::move(attributes)),
      address_(address) {}

const Attribute* FieldInfo::FindAttribute(const TypeInfo& attributeType) const {
    return Detail::FindAttribute(attributes_, attributeType);
}

bool FieldInfo::HasAttributeNamed(std::string_view name) const {
    return Detail::HasAttributeNamed(attributes_, name);
}

}  // namespace Platform
