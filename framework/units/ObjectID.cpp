/*
 * Registers the identifier as a private serialized field that also carries a UniqueIDAttribute, so
 * code reading the type's description can recognise it.
 */
#include "framework/units/ObjectID.h"

#include <memory>

#include "framework/units/UniqueIDAttribute.h"
#include "platform/reflection/Attributes.h"

namespace VORKEngine {

void ObjectID::Describe(Platform::TypeBuilder<ObjectID>& t) {
    t.Name("VORKEngine.ObjectID")
        .Field<&ObjectID::id>("id", Platform::Visibility::Private, Platform::SerializeField(),
                              std::make_shared<const UniqueIDAttribute>());
}

}  // namespace VORKEngine
