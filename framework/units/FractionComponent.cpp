/*
 * Registers the component with its one field, fractionID, which stays private to C++ code while
 * the SerializeField attribute marks it for serialization.
 */
#include "framework/units/FractionComponent.h"

#include "platform/reflection/Attributes.h"

namespace VORKEngine::FractionSystem {

void FractionComponent::Describe(Platform::TypeBuilder<FractionComponent>& t) {
    t.Name("VORKEngine.FractionSystem.FractionComponent")
        .Field<&FractionComponent::fractionID>("fractionID", Platform::Visibility::Private,
                                               Platform::SerializeField());
}

}  // namespace VORKEngine::FractionSystem
